/*
 * Drives a button with two states, which SetInteractable switches: loading, while WaitForVideo
 * waits for a video, and ready, while Pulse swells the button at intervals. Refresh chooses the
 * state each time the button is enabled. A press goes to ShowVideo, which requests the video and
 * passes the answer on through OnSuccess or OnFailed.
 */
#include "game/ads/RewardButton.h"

#include "engine/assets/Fields.h"
#include "game/ads/MyAdManager.h"
#include "utility/easing/MyAnimationCurves.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial::QuarryUtilities {
namespace {

constexpr float PulseSeconds = 2;
constexpr float PulseRestSeconds = 0.75f;
constexpr float PulseSwell = 0.2f;

bool IsVideoReady() {
    return MyAdManager::Instance().IsRewardVideoLoaded();
}

}  // namespace

REGISTER_COMPONENT(RewardButton);

void RewardButton::Describe(Fields& fields) {
    UGUIButton::Describe(fields);
    fields.Add("key", key).Require("loadingImage", loadingImage).Require("movieImage", movieImage);
}

void RewardButton::Awake() {
    UGUIButton::Awake();
    AddListener(*this, [this] { ShowVideo(); });
}

void RewardButton::OnEnable() {
    UGUIButton::OnEnable();
    Refresh();
}

void RewardButton::Refresh() {
    SetInteractable(IsVideoReady());
    if (!IsVideoReady() && IsActiveAndEnabled()) {
        StartRoutine(WaitForVideo());
    }
}

void RewardButton::SetInteractable(bool interactable) {
    loadingImage->SetActive(!interactable);
    movieImage->SetActive(interactable);
    GetButton().interactable = interactable;
    // The old pulse stops before a new one may start, so repeated calls do not leave several
    // routines setting the same scale.
    notificationCoroutine.Stop();
    if (interactable && IsActiveAndEnabled()) {
        notificationCoroutine = StartRoutine(Pulse());
    }
}

void RewardButton::ShowVideo() {
    // The first press finds false and goes on; further presses find true and do nothing until an
    // answer clears the flag.
    if (std::exchange(isShowRewardVideo, true)) {
        return;
    }
    const auto answerWith = [self = Ref(this)](MyUnityEvent<> RewardButton::* event) {
        return [self, event] {
            // The answer can come after the button is gone, so the reference is tested first.
            if (self) {
                self->isShowRewardVideo = false;
                (*self.*event).Invoke();
            }
        };
    };
    MyAdManager::Instance().ShowRewardVideo(key, answerWith(&RewardButton::OnSuccess),
                                            answerWith(&RewardButton::OnFailed));
}

Routine RewardButton::WaitForVideo() {
    co_await Until(IsVideoReady);
    SetInteractable(true);
}

Routine RewardButton::Pulse() {
    const AnimationCurve* scaleCurve =
        MyAnimationCurves::Instance()->GetAnimationCurve(MyAnimationCurveType::Notification);
    // Without a curve the loop never starts, and the button keeps its size.
    while (scaleCurve) {
        // A curve value of 0.5 gives a scale of 1.1, and a value of 1 gives 1.2.
        co_await QBUtilities::ScalableFloatLerp(
            PulseSeconds, [&](float t) { Owner().SetLocalScale(Vec3(1 + PulseSwell * scaleCurve->Evaluate(t))); });
        co_await Seconds(PulseRestSeconds);
    }
}

}  // namespace Cordial::QuarryUtilities
