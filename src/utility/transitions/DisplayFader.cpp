/*
 * Fades a full-colour panel by its alpha alone. FadeOut and FadeIn run Fade through one routine
 * slot, so the later call wins, and FadeIn also switches the panel off at the end. Flash chains
 * the two to show white briefly and then bring the old colour back.
 */
#include "utility/transitions/DisplayFader.h"

#include "engine/assets/Fields.h"
#include "utility/routines/QBUtilities.h"
#include "utility/routines/Replace.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(DisplayFader);

void DisplayFader::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Require("panel", panel);
}

// Leaves the panel active at the end. A caller that runs this directly is outside `fadeCoroutine`,
// so FadeOut and FadeIn do not stop it.
Routine DisplayFader::Fade(float startAlpha, float endAlpha, float duration, Action<> endCallback) {
    panel->Owner().SetActive(true);
    co_await QBUtilities::ScalableFloatLerp(duration, [&](float t) { panel->SetAlpha(Lerp(startAlpha, endAlpha, t)); });
    ActionExtentions::SafeInvoke(endCallback);
}

void DisplayFader::FadeOut(float duration, Action<> endCallback) {
    Replace(fadeCoroutine, *this, Fade(0, 1, duration, std::move(endCallback)));
}

void DisplayFader::FadeIn(float duration, Action<> endCallback) {
    Replace(fadeCoroutine, *this, Fade(1, 0, duration, [this, endCallback = std::move(endCallback)] {
                // The caller's callback comes first, so the panel is still active while it runs.
                ActionExtentions::SafeInvoke(endCallback);
                panel->Owner().SetActive(false);
            }));
}

void DisplayFader::Flash() {
    constexpr float FlashSeconds = 0.2f;
    constexpr float RestoreSeconds = 0.1f;
    // Read before the panel turns white. The fade then starts at alpha 1, which makes the white
    // appear at full strength.
    const Color before = panel->GetColor();
    SetPanelColor(Colors::White);
    // The second fade runs unseen, since the first switches the panel off as it ends.
    FadeIn(FlashSeconds, [this, before] { FadeOut(RestoreSeconds, [this, before] { SetPanelColor(before); }); });
}

}  // namespace Cordial::QuarryUtilities
