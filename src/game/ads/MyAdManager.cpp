/*
 * Sets the rules under which the stage-clear and game-over interstitials may show, and holds the
 * game's countdowns still around each ad. The constructor sets both rules, and SetClearAdCondition
 * sets the stage-clear one anew, which the low-frequency type does before each request.
 * Interstitials pass through ShowInterstitial, rewarded videos through ShowRewardVideo, and both
 * finish in EndAd, which runs the caller's callback and lets the countdowns go on.
 */
#include "game/ads/MyAdManager.h"

#include "engine/assets/Fields.h"
#include "framework/ads/AdManager.h"
#include "framework/ads/conditions/ConditionFactory.h"
#include "game/bonus/BonusTimeManager.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengeTimer.h"
#include "game/loop/MyGameManager.h"
#include "utility/feedback/AudioManager.h"

namespace Cordial {
namespace {

using namespace RoverAvizuv::Conditions::ConditionFactory;
using QuarryUtilities::ActionExtentions::SafeInvoke;
using RoverAvizuv::Ads::AdManager;
using RoverAvizuv::Conditions::ConditionPtr;

constexpr auto Greater = RoverAvizuv::Calculator::CompareOperation::Greater;
constexpr float QuietSeconds = 10;
constexpr int PlaysWithoutAds = 3;

// With "low_frequency", the interval shrinks over an installation's first interstitials.
constexpr float FirstIntervalSeconds = 30;
constexpr float LastIntervalSeconds = 1;
constexpr float ImpressionsToLastInterval = 10;

// All four conditions must hold together. The comparison is strict, so a play count of 3 still
// blocks the ad and 4 lets it through.
void SetStageClearCondition(ConditionPtr sinceOpen, ConditionPtr sinceInterstitial, float secondsAfterReward) {
    AdManager::Instance().SetConditionToShow(MyAdManager::StageClearKey,
                                             All({std::move(sinceOpen), std::move(sinceInterstitial),
                                                  IntervalFromLastRewardAdSuccess(secondsAfterReward, Greater),
                                                  PlayCountFromInstall(PlaysWithoutAds, Greater)}));
}

float LowFrequencyInterval() {
    const auto seen = static_cast<float>(AdManager::Instance().GetTotalImpressionsOfInterstitials());
    // The clamp stops the interval at its last value however many ads were seen: 0 impressions
    // give 30 seconds, 5 give 15.5, and 10 or more give 1.
    return std::lerp(FirstIntervalSeconds, LastIntervalSeconds, Clamp01(seen / ImpressionsToLastInterval));
}

/// A scene need not have either countdown.
void PauseCountdowns(bool isPaused) {
    if (const Ref<BonusTimeManager> bonus = BonusTimeManager::Existing()) {
        bonus->IsPose = isPaused;
    }
    if (const Ref<ChallengeTimer> challenge = ChallengeTimer::Existing()) {
        challenge->IsPose = isPaused;
    }
}

void EndAd(const Action<>& callback) {
    // The callback runs while the countdowns still stand, so its work is done before they move
    // again.
    SafeInvoke(callback);
    PauseCountdowns(false);
}

}  // namespace

MyAdManager::MyAdManager() {
    // Both placements ask the same two conditions.
    const ConditionPtr sinceOpen = IntervalFromOpen(QuietSeconds, Greater);
    const ConditionPtr sinceInterstitial = IntervalFromLastInterstitialAd(QuietSeconds, Greater);
    AdManager::Instance().SetConditionToShow(GameOverKey, All({sinceOpen, sinceInterstitial}));
    SetStageClearCondition(sinceOpen, sinceInterstitial, QuietSeconds);
}

void MyAdManager::SetClearAdCondition(float interstitialIntervalTime, float rewardInterval) {
    // Kept because the low-frequency type sets the rule again before each request, and must pass
    // the same reward interval back in.
    rewardIntervalTime = rewardInterval;
    SetStageClearCondition(IntervalFromOpen(QuietSeconds, Greater),
                           IntervalFromLastInterstitialAd(interstitialIntervalTime, Greater), rewardInterval);
}

void MyAdManager::ShowStageClearInterstitial(Action<> callback) {
    // A challenge gets no ad from here, but the callback still runs, or the game would wait for
    // it. Challenge ads have their own method below.
    if (const ChallengeManager& challenge = *ChallengeManager::Instance();
        challenge.IsChallengeMode || challenge.IsShowingResult()) {
        SafeInvoke(callback);
        return;
    }
    const MyGameManager& game = *MyGameManager::Instance();
    const std::string& type = game.ShowAdType;
    if (type == GameTuning::ShowAdTypeLowFrequency) {
        // Done before the request, so that the ad is judged by an interval that counts the
        // impressions so far.
        SetClearAdCondition(LowFrequencyInterval(), rewardIntervalTime);
    }
    // For the completed-only type the dialog begins at level 21, as level 20 fails the comparison.
    // A type not named here gets no dialog.
    const bool withDialog =
        type == GameTuning::ShowAdTypePreDialog || type == GameTuning::ShowAdTypeLowFrequency ||
        (type == GameTuning::ShowAdTypeCompletedOnly && game.CurrentLevel() > MaxLevelToShowAdsBeforeCamaeraPan);
    ShowInterstitial(StageClearKey, std::move(callback), withDialog);
}

void MyAdManager::ShowGameOverInterstitial(Action<> callback) const {
    ShowInterstitial(GameOverKey, std::move(callback), false);
}

void MyAdManager::ShowChallengeModeInterstitial(Action<> callback) const {
    // The stage-clear key brings that placement's conditions along, with whatever intervals were
    // set last.
    ShowInterstitial(StageClearKey, std::move(callback), false);
}

void MyAdManager::ShowInterstitial(const std::string& key, Action<> callback, bool withDialog) const {
    // Leaves before the music and the countdowns are touched, so there is nothing to undo.
    if (!IsAvailable) {
        SafeInvoke(callback);
        return;
    }
    QuarryUtilities::AudioManager::Instance()->StopBGM();
    PauseCountdowns(true);
    // After its close button, the dialog reports twice; the game must go on only once.
    const auto goOn = [pending = std::make_shared<Action<>>(std::move(callback))] {
        // The copies of this lambda share one pending action through the pointer. Whichever report
        // comes first takes it and leaves an empty one, so a later report only lifts the pause
        // again.
        EndAd(std::exchange(*pending, nullptr));
    };
    const auto onFailure = [goOn](AdManager::Error error) {
        goOn();
        Log::Info("No interstitial: {}", EnumName(error));
    };
    if (withDialog) {
        AdManager::Instance().ShowInterstitialWithDialog(key, goOn, onFailure);
    } else {
        AdManager::Instance().ShowInterstitialWithKey(key, goOn, onFailure);
    }
}

void MyAdManager::ShowRewardVideo(const std::string& key, Action<> onSuccess, Action<> onFailuer) const {
    // The pause must come before the request: a refusal calls the failure callback inside it, and
    // a pause set afterwards would have nothing left to lift it.
    PauseCountdowns(true);
    AdManager::Instance().ShowRewardBasedVideoWithKey(
        key, [onSuccess = std::move(onSuccess)](const auto&) { EndAd(onSuccess); },
        [onFailuer = std::move(onFailuer)](auto) { EndAd(onFailuer); });
}

bool MyAdManager::IsRewardVideoLoaded() const {
    return AdManager::Instance().IsRewardBasedVideoLoaded();
}

}  // namespace Cordial
