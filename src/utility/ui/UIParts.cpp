/*
 * Routes alpha through the colour and leaves out writes that would change nothing.
 */
#include "utility/ui/UIParts.h"

namespace Cordial::QuarryUtilities {

void UIParts::SetAlpha(float alpha) {
    if (alpha != Alpha()) {
        SetColor(GetColor().WithAlpha(alpha));
    }
}

float UIParts::DefaultAlpha() {
    if (!defaultAlpha) {
        defaultAlpha = Alpha();
    }
    return *defaultAlpha;
}

void UIParts::Recolor(Color& target, const Color& color) {
    constexpr float SquaredTolerance = 1e-10f;
    const Color d = color - target;
    // Compares squared lengths, which needs no root: a difference shorter than 0.00001 is dropped.
    if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a >= SquaredTolerance) {
        target = color;
    }
}

}  // namespace Cordial::QuarryUtilities
