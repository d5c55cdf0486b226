/*
 * Clamps the anchors of the owner's rectangle into the safe part of the screen, at the start and,
 * where the orientation can rotate, after each change of it.
 */
#include "framework/ui/SafeAreaBounds.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/device/ScreenUtility.h"

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(SafeAreaBounds);

void SafeAreaBounds::Start() {
    ApplySafeArea();
    if (ApplicationStatusDetector::IsOrientationRotatable()) {
        ApplicationStatusDetector::Instance().OnChangeOrientation.AddListener(*this, [this](auto) { ApplySafeArea(); });
    }
}

void SafeAreaBounds::ApplySafeArea() {
    auto& container = Owner().GetOrAddComponent<RectTransform>();
    // The anchors from before the first clamp are kept, since clamping ones already clamped would
    // not let the rectangle grow back after a rotation.
    if (!firstAnchors) {
        firstAnchors = {container.AnchorMin(), container.AnchorMax()};
    }
    const Vec2 size = ScreenUtility::GetScreenArea().Size();
    const Vec2 low = ScreenUtility::GetSafeArea().min / size;
    const Vec2 high = ScreenUtility::GetSafeArea().max / size;
    container.SetAnchors(glm::clamp(firstAnchors->min, low, high), glm::clamp(firstAnchors->max, low, high));
}

}  // namespace Cordial::RoverAvizuv::UI
