/*
 * Gives each easing curve a function that forwards to the engine's Eased, and adds a
 * there-and-back ramp and a choice by enum value. Progress normally runs from 0 to 1. In curves
 * shape the start of the movement, Out curves the end, and InOut curves both halves.
 */
#pragma once

#include "engine/animation/Ease.h"

namespace Cordial::QuarryUtilities {

using EaseType = Ease;

/// The easing curves by name. Progress is not clamped; `s` is a Back curve's overshoot.
namespace Easing {

inline float Linear(float t) {
    return Eased(Ease::Linear, t);
}
inline float InQuad(float t) {
    return Eased(Ease::InQuad, t);
}
inline float InCubic(float t) {
    return Eased(Ease::InCubic, t);
}
inline float InQuart(float t) {
    return Eased(Ease::InQuart, t);
}
inline float InQuint(float t) {
    return Eased(Ease::InQuint, t);
}
inline float InExpo(float t) {
    return Eased(Ease::InExpo, t);
}
// With a positive s it dips below 0 first, so what it drives starts by moving backwards.
inline float InBack(float t, float s) {
    return Eased(Ease::InBack, t, s);
}
inline float InBounce(float t) {
    return Eased(Ease::InBounce, t);
}
inline float OutQuad(float t) {
    return Eased(Ease::OutQuad, t);
}
inline float OutCubic(float t) {
    return Eased(Ease::OutCubic, t);
}
inline float OutQuart(float t) {
    return Eased(Ease::OutQuart, t);
}
inline float OutQuint(float t) {
    return Eased(Ease::OutQuint, t);
}
inline float OutExpo(float t) {
    return Eased(Ease::OutExpo, t);
}
// With a positive s it passes 1 and then returns to it. Dialog uses it with s = 3 to spring open,
// through an interpolation that does not clamp.
inline float OutBack(float t, float s) {
    return Eased(Ease::OutBack, t, s);
}
// Touches 1 several times, like a ball on the floor, without passing it.
inline float OutBounce(float t) {
    return Eased(Ease::OutBounce, t);
}
inline float InOutQuad(float t) {
    return Eased(Ease::InOutQuad, t);
}
inline float InOutCubic(float t) {
    return Eased(Ease::InOutCubic, t);
}
inline float InOutQuart(float t) {
    return Eased(Ease::InOutQuart, t);
}
inline float InOutQuint(float t) {
    return Eased(Ease::InOutQuint, t);
}
inline float InOutExpo(float t) {
    return Eased(Ease::InOutExpo, t);
}
// With a positive s it leaves the range at both ends: below 0 early on and above 1 near the end.
inline float InOutBack(float t, float s) {
    return Eased(Ease::InOutBack, t, s);
}
inline float InOutBounce(float t) {
    return Eased(Ease::InOutBounce, t);
}

/// Up to 1 at the half, and back down.
inline float Yoyo(float t) {
    // 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again. Past 1 it turns negative: 1.5 gives
    // -1.
    return t < 0.5f ? 2 * t : 1 - 2 * (t - 0.5f);
}

/// Anything but the curves above leaves t as it is.
inline float GetEase(float t, EaseType ease) {
    // Relies on the order of the enum: a curve added after InOutBounce would come out as plain t
    // here. No overshoot is passed, so the Back curves use the one Eased falls back on.
    return ease > Ease::InOutBounce ? t : Eased(ease, t);
}

}  // namespace Easing
}  // namespace Cordial::QuarryUtilities
