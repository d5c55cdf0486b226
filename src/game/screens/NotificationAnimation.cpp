/*
 * Swells the object's scale along a shared curve and lets it rest, over and over, until the
 * routine is stopped. It starts by itself when playOnEnable is set, or through StartAnimation.
 */
#include "game/screens/NotificationAnimation.h"

#include "engine/assets/Fields.h"
#include "utility/easing/MyAnimationCurves.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {
namespace {

constexpr float PulseSeconds = 2;
constexpr float PulseGrowth = 0.2f;
constexpr float RestSeconds = 0.75f;

}  // namespace

REGISTER_COMPONENT(NotificationAnimation);

void NotificationAnimation::Describe(Fields& fields) {
    fields.Add("playOnEnable", playOnEnable);
}

void NotificationAnimation::OnEnable() {
    if (playOnEnable) {
        StartAnimation();
    }
}

void NotificationAnimation::StartAnimation() {
    // Ends a pulse already under way, so that two loops do not write the scale at once.
    StopAllRoutines();
    StartRoutine(Animation());
}

Routine NotificationAnimation::Animation() {
    const AnimationCurve* scaleCurve =
        MyAnimationCurves::Instance()->GetAnimationCurve(MyAnimationCurveType::Notification);
    // Without a curve the routine ends at once and leaves the scale alone.
    while (scaleCurve) {
        // A curve value of 0.5 gives a scale of 1 + 0.2 * 0.5 = 1.1.
        co_await QuarryUtilities::QBUtilities::ScalableFloatLerp(
            PulseSeconds, [&](float t) { Owner().SetLocalScale(Vec3(1 + PulseGrowth * scaleCurve->Evaluate(t))); });
        co_await Seconds(RestSeconds);
    }
}

}  // namespace Cordial
