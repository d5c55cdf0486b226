/*
 * Turns a share of the time into a share of the way, for each named ease. Most families are
 * written only in the shape that starts slowly, and Out and InOut derive the rest from it. The
 * curves run from 0 to 1, but the back and elastic ones leave that range in between, so a caller
 * must not clamp the result.
 */
#include "engine/animation/Ease.h"

#include "engine/math/Math.h"

namespace Cordial {
namespace {

// The exponent is a template argument so that Power<2> can be handed to Out and InOut as a curve.
template <int Exponent>
float Power(float t) {
    float product = t;
    for (int i = 1; i < Exponent; ++i) {
        product *= t;
    }
    return product;
}

float Expo(float t) {
    // The formula gives about 0.001 at 0, so the start is set by hand.
    return t == 0 ? 0 : std::exp2(10 * t - 10);
}

float Sine(float t) {
    return t == 1 ? 1 : 1 - std::cos(t * Pi / 2);
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    // The cosine is 1 at t = 1, so the swings, which grow with Expo, end exactly on 1.
    return Expo(t) * std::cos((t - 1) * 2 * Pi / Period);
}

/// Four parabolas: the fall, and three ever lower hops.
float OutBounce(float t) {
    constexpr float Steepness = 7.5625f;
    constexpr float Span = 2.75f;
    // Steepness is Span squared, so the pieces meet at 1: the first hop begins at t = 1 / Span
    // with 0.5 * 0.5 + 0.75 = 1.
    const auto hop = [t](float middle, float lowest) { return Steepness * Power<2>(t - middle / Span) + lowest; };
    if (t < 1 / Span) {
        return hop(0, 0);
    }
    if (t < 2 / Span) {
        return hop(1.5f, 0.75f);
    }
    return t < 2.5f / Span ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

float Bounce(float t) {
    return 1 - OutBounce(1 - t);
}

template <class Curve>
float Out(Curve in, float t) {
    // The curve turned half round: Power<2> at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

template <class Curve>
float InOut(Curve in, float t) {
    // Each half is the curve at half size, and both reach 0.5 in the middle. Power<2> at 0.75
    // gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    // Dips below 0 first: with an overshoot of 1, x = 0.25 gives 0.0625 * (0.25 - 0.75) =
    // -0.03125.
    const auto back = [overshoot](float x) { return x * x * (x + overshoot * (x - 1)); };
    // clang-format off
    switch (ease) {
    case Ease::Linear:       return t;
    case Ease::InQuad:       return Power<2>(t);
    case Ease::InCubic:      return Power<3>(t);
    case Ease::InQuart:      return Power<4>(t);
    case Ease::InQuint:      return Power<5>(t);
    case Ease::InExpo:       return Expo(t);
    case Ease::InBack:       return back(t);
    case Ease::InBounce:     return Bounce(t);
    case Ease::InSine:       return Sine(t);
    case Ease::InElastic:    return Elastic(t);
    case Ease::OutQuad:      return Out(Power<2>, t);
    case Ease::OutCubic:     return Out(Power<3>, t);
    case Ease::OutQuart:     return Out(Power<4>, t);
    case Ease::OutQuint:     return Out(Power<5>, t);
    case Ease::OutExpo:      return Out(Expo, t);
    case Ease::OutBack:      return Out(back, t);
    // The bounce is written in its Out shape, so this one needs no turning.
    case Ease::OutBounce:    return OutBounce(t);
    case Ease::OutSine:      return Out(Sine, t);
    case Ease::OutElastic:   return Out(Elastic, t);
    case Ease::InOutQuad:    return InOut(Power<2>, t);
    case Ease::InOutCubic:   return InOut(Power<3>, t);
    case Ease::InOutQuart:   return InOut(Power<4>, t);
    case Ease::InOutQuint:   return InOut(Power<5>, t);
    case Ease::InOutExpo:    return InOut(Expo, t);
    case Ease::InOutBack:    return InOut(back, t);
    case Ease::InOutBounce:  return InOut(Bounce, t);
    case Ease::InOutSine:    return InOut(Sine, t);
    case Ease::InOutElastic: return InOut(Elastic, t);
    case Ease::Hold:         return t < 1 ? 0 : 1;
    }
    // clang-format on
    return t;
}

}  // namespace Cordial
