#pragma once

#include "engine/math/Math.h"
namespace Cordial {
class Camera;
}

namespace Cordial::QuarryUtilities {

enum class TouchInfo { None, Began, Touching, Ended };

/// The first finger, for code that polls.
namespace TouchGetter {

/// Where the last touch was read.
inline Vec3 touchPosition{};
inline const Vec3 zeroVec{};

TouchInfo GetTouch();
/// Screen pixels from the bottom left; zero when there is no touch.
Vec3 GetTouchPositon();
Vec3 GetTouchWorldPosition(const Camera& camera);

}  // namespace TouchGetter

}  // namespace Cordial::QuarryUtilities
