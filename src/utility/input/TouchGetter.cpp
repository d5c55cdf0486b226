#include "utility/input/TouchGetter.h"

#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "platform/Host.h"

namespace Cordial::QuarryUtilities {

TouchInfo TouchGetter::GetTouch() {
    const auto& touch = Runtime::Host().input.CurrentTouch();
    if (!touch) {
        return TouchInfo::None;
    }
    if (touch->phase == Platform::TouchPhase::Began) {
        return TouchInfo::Began;
    }
    return touch->IsReleased() ? TouchInfo::Ended : TouchInfo::Touching;
}

Vec3 TouchGetter::GetTouchPositon() {
    const auto& touch = Runtime::Host().input.CurrentTouch();
    if (!touch) {
        return zeroVec;
    }
    touchPosition = Vec3(touch->position, 0);
    return touchPosition;
}

Vec3 TouchGetter::GetTouchWorldPosition(const Camera& camera) {
    return camera.ScreenToWorldPoint(GetTouchPositon());
}

}  // namespace Cordial::QuarryUtilities
