/*
 * Fades a dark image in over the screen, and registers this panel along with the tap guard and the
 * debug overlay.
 */
#include "island/screens/FadePanel.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"

namespace Cordial::Zarodiva {
namespace {

// About 0.75, so the screen is dimmed and not fully covered.
constexpr float FadedAlpha = 192.0f / 255;
constexpr float FadeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(FadePanel);
REGISTER_COMPONENT(TapGuardPanel);
REGISTER_COMPONENT(DebugViewPanel);

void FadePanel::Describe(Fields& fields) {
    fields.Require("fadeImage", fadeImage);
}

void FadePanel::FadeOut(Action<> action) {
    // Cleared before the image is switched on, or the alpha of an earlier fade could show first.
    fadeImage->color.a = 0;
    fadeImage->Owner().SetActive(true);
    Tween::Fade(*fadeImage, FadedAlpha, FadeSeconds).SetEase(Ease::Linear).OnComplete(std::move(action));
}

void TapGuardPanel::Describe(Fields& fields) {
    fields.Require("tapGuard", tapGuard);
}

void DebugViewPanel::Describe(Fields& fields) {
    fields.Add("textFPS", textFPS).Add("textMemory", textMemory).Add("EveryDrawingTime", EveryDrawingTime);
}

}  // namespace Cordial::Zarodiva
