/*
 * Plays the ad-break notice. OnShown activates the object and starts up to two coroutines that run
 * side by side: one moves the icon through a table of steps, the other fills the gauge. Awake has
 * stored the icon's authored pose, and each icon run starts from an offset to it, so Awake must
 * come before OnShown. AnimateIcon awaits AnimateTransform step by step, while AnimateGauge sets
 * its ratio by itself.
 */
#include "framework/ads/ui/PreAdsDialogAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Gauge.h"

namespace Cordial::RoverAvizuv::Ads::UI {
namespace {

using Easing = PreAdsDialogAnimation::Easing;

constexpr float LongestIconSeconds = 0.9f;
constexpr float DropHeight = 256;
constexpr float DropTilt = 7.5f;
// The sum of the beats in IconSteps: 1 + 0.5 + 1 + 1 + 0.5 + 1 + 1. Change both together, or the
// icon no longer takes the duration it was given.
constexpr float BeatsInDrop = 6;

/// The gauge rushes to this ratio in this share of its time, and then creeps.
constexpr float RushRatio = 0.75f;
constexpr float RushShare = 0.25f;

// A change relative to where the step before it ended, not a target pose.
struct IconStep {
    float rise;
    float turn;  ///< Degrees.
    float beats;
    Easing easing;
};

/// A drop, a wobble and two bounces, which end where the icon was authored.
constexpr std::array<IconStep, 7> IconSteps{{{-256, 0, 1, Easing::In},
                                             {0, -15, 0.5f, Easing::InOut},
                                             {128, 7.5f, 1, Easing::Out},
                                             {-128, 6, 1, Easing::In},
                                             {0, -12, 0.5f, Easing::InOut},
                                             {64, 6, 1, Easing::Out},
                                             {-64, 0, 1, Easing::In}}};

}  // namespace

REGISTER_COMPONENT(PreAdsDialogAnimation);

void PreAdsDialogAnimation::Describe(Fields& fields) {
    fields.Add("icon", icon).Add("gauge", gauge);
}

void PreAdsDialogAnimation::Awake() {
    if (icon) {
        initialPosition = icon->AnchoredPosition();
        initialRotation = icon->Owner().LocalEulerAngles();
    }
}

void PreAdsDialogAnimation::OnShown(AdType /*type*/, float delay) {
    Owner().SetActive(true);
    if (icon) {
        // A delay of 3 gives the icon 0.9 seconds and the gauge all 3; a delay of 0.5 gives both
        // 0.5.
        StartRoutine(AnimateIcon(std::min(delay, LongestIconSeconds)));
    }
    if (gauge) {
        StartRoutine(AnimateGauge(delay));
    }
}

float PreAdsDialogAnimation::Ease(Easing easing, float t) {
    switch (easing) {
    case Easing::In: return EaseIn(t);
    case Easing::Out: return EaseOut(t);
    case Easing::InOut: return EaseInOut(t);
    }
    return t;
}

Routine PreAdsDialogAnimation::AnimateTransform(Ref<RectTransform> target, Vec2 move, Vec3 turn, float duration,
                                                Easing easing) {
    // The start pose is read when the step begins, so steps add up. Height runs 256, 0, 0, 128, 0,
    // 0, 64, 0 and tilt 7.5, 7.5, -7.5, 0, 6, -6, 0, 0.
    const Vec2 position = target->AnchoredPosition();
    const Vec3 angles = target->Owner().LocalEulerAngles();
    const auto place = [&](float t) {
        target->SetAnchoredPosition(position + move * t);
        target->Owner().SetLocalEulerAngles(angles + turn * t);
    };
    for (float elapsed = Time::TickSeconds; elapsed < duration; elapsed += Time::TickSeconds) {
        place(Ease(easing, elapsed / duration));
        co_await NextFrame();
    }
    // Lands exactly on the end, whatever the tick, so no error carries into the next step. With a
    // zero duration the loop is skipped and this is the whole move.
    place(1);
}

Routine PreAdsDialogAnimation::AnimateIcon(float duration) {
    // Set from the stored pose and not the current one, so a run that was cut short does not shift
    // the next.
    icon->SetAnchoredPosition(initialPosition + Vec2(0, DropHeight));
    icon->Owner().SetLocalEulerAngles(initialRotation + Vec3(0, 0, DropTilt));
    for (const IconStep& step : IconSteps) {
        co_await AnimateTransform(icon, {0, step.rise}, {0, 0, step.turn}, duration * step.beats / BeatsInDrop,
                                  step.easing);
    }
}

Routine PreAdsDialogAnimation::AnimateGauge(float duration) {
    const float rush = duration * RushShare;
    for (float elapsed = 0; elapsed < duration;) {
        // Decided before the time advances, so the last rushing frame can pass the end of the
        // rush; Clamp01 holds it at 0.75.
        const bool isRushing = elapsed < rush;
        elapsed += Time::TickSeconds;
        gauge->SetRatio(isRushing ? RushRatio * Clamp01(EaseIn(elapsed / rush))
                                  : RushRatio + (1 - RushRatio) * Clamp01(EaseIn(elapsed / duration)));
        co_await NextFrame();
    }
    gauge->SetRatio(1);
}

}  // namespace Cordial::RoverAvizuv::Ads::UI
