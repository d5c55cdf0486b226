/*
 * Imitates an ad network with the views of UnityDummyAds. Showing a full-screen ad puts its view
 * up, raises the shown event and schedules the payment for the next frame; a separate hide call
 * waits, takes the view down and raises the hidden event. The waiting is done by a shared
 * component and not by the adapter, so the adapter has to outlive whatever it has scheduled.
 */
#include "framework/ads/mediation/UnityDummyAdMediation.h"

#include "framework/core/MainThreadActionContainer.h"
#include "framework/core/MonoBehaviourExtensions.h"

namespace Cordial::RoverAvizuv::Ads {
namespace {

using View = UI::UnityDummyAds::AdType;

// In US dollars.
constexpr double BannerRevenue = 0.001;
constexpr double InterstitialRevenue = 0.03;
constexpr double RewardedRevenue = 0.04;
constexpr double AppOpenRevenue = 0.02;

constexpr int FramesToReward = 5;

Component& Timer() {
    return MainThreadActionContainer::Instance();
}

// The handler is captured by reference and must still exist a frame later, while the id is copied.
void PayOnNextFrame(const AdMediation::OnRevenuePaidHandler& paid, const std::string& id, AdType type, double sum) {
    DoOnNextFrame(Timer(),
                  [&paid, id, type, sum] { paid.Invoke(id, AdRevenue(sum, "USD", "Dummy", type, id, "", "")); });
}

}  // namespace

UnityDummyAdMediation::UnityDummyAdMediation(Ref<UI::UnityDummyAds> dummy) : dummy(dummy) {
    // The view is optional, as the default argument allows; one that is given starts out hidden.
    if (dummy) {
        dummy->Hide();
    }
}

void UnityDummyAdMediation::LoadBanner(AdPosition /*position*/) {
    // Loading doubles as the impression: the loaded event comes at once, 0.001 dollars follow a
    // frame later, and the position plays no part.
    EmitBannerLoadedEvent(BannerId);
    PayOnNextFrame(OnBannerRevenuePaid, BannerId, AdType::Banner, BannerRevenue);
}

void UnityDummyAdMediation::ShowInterstitial() {
    dummy->Show(View::Interstitial);
    EmitInterstitialShownEvent(InterstitialId);
    PayOnNextFrame(OnInterstitialRevenuePaid, InterstitialId, AdType::Interstitial, InterstitialRevenue);
}

void UnityDummyAdMediation::HideInterstitial(float delay) {
    DoAfterSecondsRealtime(Timer(), delay, [this] {
        dummy->Hide(View::Interstitial);
        EmitInterstitialHiddenEvent(InterstitialId);
    });
}

void UnityDummyAdMediation::ShowRewardedAd() {
    dummy->Show(View::Rewarded);
    EmitRewardedAdShownEvent(RewardedVideoId);
    PayOnNextFrame(OnRewardedAdRevenuePaid, RewardedVideoId, AdType::Rewarded, RewardedRevenue);
}

void UnityDummyAdMediation::HideRewardedAd(const AdReward& reward) {
    // The reward is captured by value because this call returns five frames before it is used. It
    // is reported ahead of the hidden event, so a listener that settles up on hiding already has
    // it.
    DoAfterFrames(Timer(), FramesToReward, [this, reward] {
        dummy->Hide(View::Rewarded);
        EmitRewardedAdReceivedRewardEvent(RewardedVideoId, reward);
        EmitRewardedAdHiddenEvent(RewardedVideoId);
    });
}

void UnityDummyAdMediation::ShowAppOpenAd() {
    dummy->Show(View::AppOpen);
    EmitAppOpenAdShownEvent(AppOpenId);
    PayOnNextFrame(OnAppOpenAdRevenuePaid, AppOpenId, AdType::AppOpen, AppOpenRevenue);
}

void UnityDummyAdMediation::HideAppOpenAd(float delay) {
    DoAfterSecondsRealtime(Timer(), delay, [this] {
        dummy->Hide(View::AppOpen);
        EmitAppOpenAdHiddenEvent(AppOpenId);
    });
}

}  // namespace Cordial::RoverAvizuv::Ads
