/*
 * Keeps the button grey with a turning spinner until a rewarded video is loaded. OnActivate starts
 * the Loading routine when there is no video or when an earlier wait was cut short. The routine
 * polls for the video and ends in OnLoadCompleted, which restores the look and sets CanShowReward.
 */
#include "utility/wicker/RewardButton.h"

#include "engine/assets/Fields.h"
#include "framework/ads/AdManager.h"
#include "utility/routines/Replace.h"

namespace Cordial::Wicker {

REGISTER_COMPONENT(RewardButton, "Wicker.RewardButton");

void RewardButton::Describe(Fields& fields) {
    AppealButton::Describe(fields);
    fields.Add("onColor", onColor).Add("onShadowColor", onShadowColor);
    fields.Add("offColor", offColor).Add("offShadowColor", offShadowColor);
    fields.Add("loadingIndicatorIcon", loadingIndicatorIcon).Add("movieIcon", movieIcon);
}

bool RewardButton::IsVideoLoaded() const {
    return RoverAvizuv::Ads::AdManager::Instance().IsRewardBasedVideoLoaded();
}

void RewardButton::OnActivate() {
    AppealButton::OnActivate();
    // The video may have come while it was switched off, with nobody there to notice.
    if (!IsVideoLoaded() || !CanShowReward) {
        StartLoading();
    }
}

void RewardButton::OnDeactivate() {
    // The ready look comes back, but CanShowReward stays false. That tells the next OnActivate to
    // start Loading again, which goes straight to OnLoadCompleted if the video has come by then.
    if (!CanShowReward) {
        ShowReady(true);
    }
    AppealButton::OnDeactivate();
    loading.Stop();
}

void RewardButton::StartLoading() {
    QuarryUtilities::Replace(loading, *this, Loading());
}

Routine RewardButton::Loading() {
    constexpr float DegreesPerSecond = 200;
    // The video is asked for once in two frames, while the spinner turns in each of them.
    constexpr int TicksPerTest = 2;
    while (!IsVideoLoaded()) {
        CanShowReward = false;
        ShowReady(false);
        for (int tick = 0; tick < TicksPerTest; ++tick) {
            if (loadingIndicatorIcon) {
                SceneObject& spinner = loadingIndicatorIcon->Owner();
                // Scaling by the frame time keeps the speed even: at 60 frames a second a step is
                // about 3.3 degrees.
                spinner.SetLocalRotation(spinner.LocalRotation() * Euler(0, 0, DegreesPerSecond * Time::Delta()));
            }
            co_await NextFrame();
        }
    }
    OnLoadCompleted();
}

void RewardButton::OnLoadCompleted() {
    ShowReady(true);
    CanShowReward = true;
}

void RewardButton::ShowReady(bool isReady) {
    if (loadingIndicatorIcon) {
        loadingIndicatorIcon->Owner().SetActive(!isReady);
    }
    if (movieIcon) {
        movieIcon->Owner().SetActive(isReady);
    }
    ChangeColor(isReady ? onColor : offColor, isReady ? onShadowColor : offShadowColor);
}

void RewardButton::HideButton() {
    ChangeCanvasAlpha(0);
    UpdateRaycastTarget(false);
}

}  // namespace Cordial::Wicker
