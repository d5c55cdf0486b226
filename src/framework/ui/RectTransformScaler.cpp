/*
 * Compares the rectangle with the preferred size on both axes and scales the object by the smaller
 * factor, within the limits of the mode.
 */
#include "framework/ui/RectTransformScaler.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(RectTransformScaler);

void RectTransformScaler::Describe(Fields& fields) {
    fields.Add("prefferedSize", prefferedSize).Add("scaleMode", scaleMode);
}

bool RectTransformScaler::Apply() {
    Resize();
    return false;
}

void RectTransformScaler::Resize() {
    const auto factor = [this](int axis) {
        // An axis without a preferred size counts as 1, which avoids a division by zero but also
        // caps growth at 1.
        return prefferedSize[axis] > 0 ? Rectangle().Size()[axis] / prefferedSize[axis] : 1;
    };
    // A rectangle of 200 by 150 with a preferred 100 by 100 gives 1.5, or 1 under ShrinkOnly.
    float scale = std::min(factor(0), factor(1));
    if (scaleMode == ScaleMode::ShrinkOnly) {
        scale = std::min(scale, 1.0f);
    } else if (scaleMode == ScaleMode::ExpandOnly) {
        scale = std::max(scale, 1.0f);
    }
    Owner().SetLocalScale({scale, scale, 1});
}

void RectTransformScaler::SetPreferredSizeWithCurrentSize() {
    // Drops fractions, so 100.7 is kept as 100.
    prefferedSize = glm::trunc(Rectangle().Size());
}

}  // namespace Cordial::RoverAvizuv::UI
