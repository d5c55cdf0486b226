#pragma once

#include "engine/scene/Runtime.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::UI {

/// The screen in density-independent units. The window can be resized, so nothing is remembered.
namespace DisplayMetricsUtil {

/// Rounds a converted whole number to the nearest.
inline constexpr float Diff = 0.5f;

inline float Density() {
    constexpr float BaseDpi = 160;
    const float dpi = Runtime::Host().screen.dpi;
    return dpi > 0 ? dpi / BaseDpi : 1;
}

inline int HeightPixel() {
    return Runtime::Host().screen.height;
}
inline int WidthPixels() {
    return Runtime::Host().screen.width;
}

inline float DpToPx(float dp) {
    return dp * Density();
}
inline float PxToDp(float px) {
    return px / Density();
}
inline int DpToPx(int dp) {
    return static_cast<int>(DpToPx(static_cast<float>(dp)) + Diff);
}
inline int PxToDp(int px) {
    return static_cast<int>(PxToDp(static_cast<float>(px)) + Diff);
}

}  // namespace DisplayMetricsUtil

}  // namespace Cordial::RoverAvizuv::UI
