#pragma once

namespace Cordial {

/// The standard easing curves. Each runs from 0 at 0 to 1 at 1.
enum class Ease {
    Linear,
    InQuad,
    InCubic,
    InQuart,
    InQuint,
    InExpo,
    InBack,
    InBounce,
    OutQuad,
    OutCubic,
    OutQuart,
    OutQuint,
    OutExpo,
    OutBack,
    OutBounce,
    InOutQuad,
    InOutCubic,
    InOutQuart,
    InOutQuint,
    InOutExpo,
    InOutBack,
    InOutBounce,
    InSine,
    OutSine,
    InOutSine,
    InElastic,
    OutElastic,
    InOutElastic,
    Hold,  ///< Stays at 0 until the very end.
};

/// Takes the Back curves a tenth beyond their end.
inline constexpr float StandardOvershoot = 1.70158f;

/// Nothing is clamped: outside 0..1 a curve follows its formula. A value that names no curve is linear.
float Eased(Ease ease, float t, float overshoot = StandardOvershoot);

}  // namespace Cordial
