#pragma once

#include "utility/core/Singleton.h"

#include <string>

namespace Cordial {

/// The game's placements and the rules for when they show. An interstitial's callback runs once, ad or no ad.
class MyAdManager : public QuarryUtilities::Singleton<MyAdManager> {
public:
    static constexpr const char* GameOverKey = "GameOver";
    static constexpr const char* StageClearKey = "StageClear";
    static constexpr const char* SkipLevelKey = "SkipLevel";
    /// Up to this level, "completed_only" shows its ad before the camera pans, and without the ad-break dialog.
    static constexpr int MaxLevelToShowAdsBeforeCamaeraPan = 20;

    MyAdManager();

    void ShowStageClearInterstitial(Action<> callback = {});
    void ShowGameOverInterstitial(Action<> callback = {}) const;
    void ShowChallengeModeInterstitial(Action<> callback = {}) const;
    /// Exactly one of the two callbacks runs; a refusal runs `onFailuer` inside the call.
    void ShowRewardVideo(const std::string& key, Action<> onSuccess, Action<> onFailuer = {}) const;
    bool IsRewardVideoLoaded() const;

    /// How many seconds after an interstitial, and after a reward, the stage-clear interstitial stays away.
    void SetClearAdCondition(float interstitialIntervalTime, float rewardInterval);

    bool IsAvailable = true;  ///< False skips interstitials, but not rewarded videos.

private:
    void ShowInterstitial(const std::string& key, Action<> callback, bool withDialog) const;

    float rewardIntervalTime = 0;
};

}  // namespace Cordial
