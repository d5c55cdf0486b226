#include "framework/ui/SafeAreaBounds.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "platform/Host.h"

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
    if (!firstAnchors) {
        firstAnchors = {container.AnchorMin(), container.AnchorMax()};
    }
    const Platform::Screen& screen = Runtime::Host().screen;
    const Vec2 size(screen.width, screen.height);
    const Vec2 low = Vec2(screen.safeInsets.left, screen.safeInsets.bottom) / size;
    const Vec2 high = 1.0f - Vec2(screen.safeInsets.right, screen.safeInsets.top) / size;
    container.SetAnchors(glm::clamp(firstAnchors->min, low, high), glm::clamp(firstAnchors->max, low, high));
}

}  // namespace Cordial::RoverAvizuv::UI
