/*
 * Sizes a bar to a clamped share of its parent and sets its label.
 */
#include "framework/ui/Gauge.h"

#include "engine/assets/Fields.h"

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(Gauge);

void Gauge::Describe(Fields& fields) {
    fields.Add("ratio", ratio).Add("bar", bar).Add("label", label);
}

void Gauge::SetRatio(float r) {
    ratio = Clamp01(r);
    // The parent is looked up once and kept, so a bar moved to another parent needs UpdateParent.
    if (!parent) {
        UpdateParent();
    }
    for (int axis = 0; bar && axis < 2; ++axis) {
        // The first axis with an edge pivot wins: (0, 0.5) changes the width, (0.5, 0) the height,
        // and a centred pivot neither.
        if (const float pivot = bar->Pivot()[axis]; pivot == 0 || pivot == 1) {
            Vec2 size = bar->Size();
            size[axis] = parent->Size()[axis] * ratio;
            bar->SetSize(size);
            return;
        }
    }
}

void Gauge::SetLabel(std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

}  // namespace Cordial::RoverAvizuv::UI
