/*
 * Answers each load by raising the loaded event within the call itself, so listeners have to be
 * attached before they ask for an ad. Showing and delayed hiding go through the dummy view.
 */
#pragma once

#include "framework/ads/mediation/AdMediation.h"
#include "framework/ads/ui/UnityDummyAds.h"

namespace Cordial::RoverAvizuv::Ads {

/// The adapter of development builds: every load succeeds at once, and every impression pays a small fixed sum.
class UnityDummyAdMediation : public AdMediation {
public:
    // App-open events carry this fixed id, whereas the other formats report the ids set on the
    // adapter.
    static constexpr const char* AppOpenId = "N/A";

    explicit UnityDummyAdMediation(Ref<UI::UnityDummyAds> dummy = {});

    void LoadBanner(AdPosition position) override;
    // Only resets the state; no event is raised here.
    void HideBanner() override { bannerState = AdState::Idle; }

    void LoadInterstitial() override { EmitInterstitialLoadedEvent(InterstitialId); }
    void ShowInterstitial() override;
    void HideInterstitial(float delay) override;

    void LoadRewardedAd() override { EmitRewardedAdLoadedEvent(RewardedVideoId); }
    void ShowRewardedAd() override;
    void HideRewardedAd(const AdReward& reward) override;

    bool ShouldShowPreAdsDialogForAppOpenAds() const override { return true; }
    void LoadAppOpenAd() override { EmitAppOpenAdLoadedEvent(AppOpenId); }
    void ShowAppOpenAd() override;
    void HideAppOpenAd(float delay) override;

private:
    Ref<UI::UnityDummyAds> dummy;
};

}  // namespace Cordial::RoverAvizuv::Ads
