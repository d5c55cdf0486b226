/*
 * Describes fades and pops as functions of a part and its progress, which a lerp coroutine then
 * calls over a duration.
 */
#include "utility/ui/UIAnimation.h"

#include "utility/routines/QBUtilities.h"
#include "utility/ui/UIParts.h"

namespace Cordial::QuarryUtilities {

namespace {

void FadeIn(UIParts& parts, float t) {
    // The default alpha is read before the new alpha is written, so a first fade does not remember
    // 0. With a default of 0.8, t = 0.5 eases to 0.75 and gives 0.6.
    parts.SetAlpha(Lerp(0.0f, parts.DefaultAlpha(), Easing::OutQuad(t)));
}

}  // namespace

MyCoroutine UIAnimation::GetAnimation(UIParts& parts, float duration) const {
    // The coroutine keeps its own copy of the logic and checks the part at each step, as the part
    // may be destroyed midway.
    return QBUtilities::FloatLerp(duration, [step = logic, part = Ref<UIParts>(parts)](float t) {
        if (part && step) {
            step(*part, t);
        }
    });
}

UIAnimation UIAnimationUtil::DefaultShowAnimation() {
    static const UIAnimation defaultShowAnimation(FadeIn);
    return defaultShowAnimation;
}

UIAnimation UIAnimationUtil::DefaultHideAnimation() {
    static const UIAnimation defaultHideAnimation(
        [](UIParts& parts, float t) { parts.SetAlpha(Lerp(parts.DefaultAlpha(), 0.0f, t)); });
    return defaultHideAnimation;
}

UIAnimation UIAnimationUtil::AlphaControlAnimation(float startAlpha, float endAlpha, EaseType ease) {
    return UIAnimation(
        [=](UIParts& parts, float t) { parts.SetAlpha(Lerp(startAlpha, endAlpha, Easing::GetEase(t, ease))); });
}

UIAnimation UIAnimationUtil::PopUpAnimation() {
    static const UIAnimation popUPAnimation([](UIParts& parts, float t) {
        constexpr float StartScale = 0.3f;
        FadeIn(parts, t);
        // Halfway through, the eased 0.75 gives a scale of 0.3 + 0.7 * 0.75 = 0.825.
        parts.Owner().SetLocalScale(Vec3(LerpUnclamped(StartScale, 1.0f, Easing::OutQuad(t))));
    });
    return popUPAnimation;
}

}  // namespace Cordial::QuarryUtilities
