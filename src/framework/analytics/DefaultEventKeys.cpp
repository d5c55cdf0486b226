/*
 * Builds the standard event keys, each tying an event name to the names and types of its
 * parameters. The fixed keys are namespace-level constants whose constructors run the names
 * through the validator, so another file's static initializers cannot count on them being built
 * yet. Names that depend on an item type, a text or a count come from the Create functions, which
 * fill in a pattern and return a new key on each call. Since a key is equal only to itself, such
 * keys have to be recognised by name, not by address.
 */
#include "framework/analytics/DefaultEventKeys.h"

#include "platform/Strings.h"

#include <fmt/core.h>

namespace Cordial::RoverAvizuv::Analytics::DefaultEventKeys {

namespace {

// Fills the item type into both the event name and the ID parameter. With "{0}_get" and "gold" the
// names going into the key are gold_get, gold_id and quantity. The item type is used as given,
// without lowering its case.
EventKey<std::string, int> CreateItemKey(std::string_view pattern, std::string_view itemType) {
    // The pattern is known only at run time, so fmt::runtime is needed to skip the compile-time
    // check. A pattern that does not fit its argument throws fmt::format_error instead.
    return EventKey<std::string, int>(fmt::format(fmt::runtime(pattern), itemType),
                                      fmt::format(ParameterName::AnyItemId, itemType), ParameterName::Quantity);
}

}  // namespace

// The constructor takes one name for each template type, in the same order, so a missing or extra
// parameter name does not compile.
const EventKey<std::string> RegisterInstallerKey(EventName::RegisterInstaller, ParameterName::InstallerPackageName);
const EventKey<> BeginTutorialKey(EventName::BeginTutorial);
const EventKey<bool> CompleteTutorialKey(EventName::CompleteTutorial, ParameterName::Success);
// Shares the event name post_score with PostStageScoreKey, but has other parameters. An
// EventNameFilter for that name takes both, while an EventKeyListFilter can tell them apart.
const EventKey<int, std::string, int> PostScoreKey(EventName::PostScore, ParameterName::Score,
                                                   ParameterName::ScoreGroup, ParameterName::ContinueCount);
const EventKey<int> PostBestScoreKey(EventName::PostBestScore, ParameterName::Score);
const EventKey<std::string> UnlockAchievementKey(EventName::UnlockAchievement, ParameterName::AchievementId);
// Built in a lambda because MainParamIndex is no constructor argument and the finished key is
// const.
const EventKey<std::string, std::string> UnlockGroupAchievementKey = [] {
    EventKey<std::string, std::string> key(EventName::UnlockAchievement, ParameterName::AchievementGroup,
                                           ParameterName::AchievementId);
    // The group comes first here, so the default index 0 would name the group as the subject.
    // Index 1 points at the achievement ID, as in UnlockAchievementKey, which has the same event
    // name.
    key.MainParamIndex = 1;
    return key;
}();
const EventKey<int> PostRateScoreKey(EventName::PostRateScore, ParameterName::Score);
const EventKey<> FailToShowRateDialogKey(EventName::FailToShowRateDialog);
const EventKey<std::string> StartStageKey(EventName::StartStage, ParameterName::StageName);
const EventKey<std::string, bool> EndStageKey(EventName::EndStage, ParameterName::StageName, ParameterName::Success);
const EventKey<std::string> FirstStartStageKey(EventName::StartStageFirst, ParameterName::StageName);
const EventKey<std::string, int> FirstClearStageKey(EventName::ClearStageFirst, ParameterName::StageName,
                                                    ParameterName::FailureCountBeforeClear);
const EventKey<> StartPlaythroughKey(EventName::StartPlaythrough);
// The score is 64-bit here but an int in PostScoreKey. An int value still fits, since ValueFor
// lets it widen.
const EventKey<std::string, std::int64_t, int> PostStageScoreKey(EventName::PostScore, ParameterName::StageName,
                                                                 ParameterName::Score, ParameterName::ContinueCount);
const EventKey<> AdImpression5TimesKey(EventName::AdImpression5Times);
const EventKey<> Play10TimesKey(EventName::Play10Times);
// The amount is a double: ValueFor accepts a float for it, but not an int.
const EventKey<double, std::string, std::string, std::string>
    PaidAdRevenue(EventName::PaidAdRevenue, ParameterName::Value, ParameterName::CurrencyCode, ParameterName::AdType,
                  ParameterName::AdNetwork);
// Event and first parameter share the text invalid_revenue; the parameter carries the amount.
const EventKey<double, std::string, std::string> InvalidRevenueKey(EventName::InvalidRevenue,
                                                                   ParameterName::InvalidRevenue,
                                                                   ParameterName::CurrencyCode, ParameterName::Reason);
const EventKey<std::string> ShowBannerKey(EventName::ShowBanner, ParameterName::AdKey);
const EventKey<std::string> ClickBannerKey(EventName::ClickBanner, ParameterName::AdKey);
const EventKey<> StartToLoadInterstitialAdKey(EventName::StartToLoadInterstitialAd);
const EventKey<std::string> FailToLoadInterstitialAdKey(EventName::FailToLoadInterstitialAd, ParameterName::Reason);
const EventKey<std::string> StartInterstitialAdKey(EventName::StartInterstitialAd, ParameterName::AdKey);
const EventKey<std::string> FailToPlayInterstitialAdKey(EventName::FailToPlayInterstitialAd, ParameterName::Reason);
const EventKey<std::string> ClickInterstitialAdKey(EventName::ClickInterstitialAd, ParameterName::AdKey);
const EventKey<std::string> EndInterstitialAdKey(EventName::EndInterstitialAd, ParameterName::AdKey);
const EventKey<int> CountInterstitialAdKey(EventName::CountInterstitialAd, ParameterName::InterstitialCount);
const EventKey<std::string> NotLoadedInterstitialAdKey(EventName::NotLoadedInterstitialAd, ParameterName::AdKey);
const EventKey<> StartToLoadRewardAdKey(EventName::StartToLoadRewardAd);
const EventKey<std::string> FailToLoadRewardAdKey(EventName::FailToLoadRewardAd, ParameterName::Reason);
const EventKey<std::string> StartRewardAdKey(EventName::StartRewardAd, ParameterName::AdKey);
const EventKey<std::string> FailToPlayRewardAdKey(EventName::FailToPlayRewardAd, ParameterName::Reason);
const EventKey<std::string> ClickRewardAdKey(EventName::ClickRewardAd, ParameterName::AdKey);
const EventKey<std::string, bool> EndRewardAdKey(EventName::EndRewardAd, ParameterName::AdKey,
                                                 ParameterName::AdWatchAll);
const EventKey<std::string> StartAppOpenAdKey(EventName::StartAppOpenAd, ParameterName::AdKey);
const EventKey<std::string> EndAppOpenAdKey(EventName::EndAppOpenAd, ParameterName::AdKey);
const EventKey<int> CountRewardAdKey(EventName::CountRewardAd, ParameterName::RewardCount);
const EventKey<std::string> NotLoadedRewardAdKey(EventName::NotLoadedRewardAd, ParameterName::AdKey);
const EventKey<std::string, std::string> StartCrossPromotionAdKey(EventName::StartCrossPromotionAd,
                                                                  ParameterName::AppIdentifierKey,
                                                                  ParameterName::AdFileNameKey);
const EventKey<std::string, std::string> ClickCrossPromotionAdKey(EventName::ClickCrossPromotionAd,
                                                                  ParameterName::AppIdentifierKey,
                                                                  ParameterName::AdFileNameKey);
// This key and the next both send a double named interval, so the event name alone tells the two
// measurements apart.
const EventKey<double> IntervalFromLastInterstitialKey(EventName::IntervalFromLastInterstitial,
                                                       ParameterName::Interval);
const EventKey<double> IntervalBetweenEndOfInterstitialKey(EventName::IntervalBetweenEndOfInterstitial,
                                                           ParameterName::Interval);
const EventKey<std::string, int> GetSkinKey(EventName::GetSkin, ParameterName::SkinId, ParameterName::Quantity);
const EventKey<std::string> ChangeSkinKey(EventName::ChangeSkin, ParameterName::SkinId);
const EventKey<int, std::string> ConversionValueEventKey(EventName::ConversionValue, ParameterName::Value,
                                                         ParameterName::ConversionValueType);

// "Coins" gives post_ext_coins. The text is lowered first, so spellings that differ only in case
// lead to one event.
EventKey<int> CreateExtKey(std::string_view key) {
    return EventKey<int>(fmt::format("post_ext_{0}", Strings::ToLower(key)), ParameterName::Value);
}

// "Coins" gives post_ext_coins_best. A text that itself ends in "_best" would make CreateExtKey
// produce the same name, so such texts should not be passed there.
EventKey<int> CreateExtBestKey(std::string_view key) {
    return EventKey<int>(fmt::format("post_ext_{0}_best", Strings::ToLower(key)), ParameterName::Value);
}

EventKey<std::string, int> CreateGetAnyItemEventKey(std::string_view inGameItemType) {
    return CreateItemKey(EventName::GetAnyItem, inGameItemType);
}

EventKey<std::string, int> CreateConsumeAnyItemEventKey(std::string_view inGameItemType) {
    return CreateItemKey(EventName::ConsumeAnyItem, inGameItemType);
}

// With the DailyActivation pattern, 3 gives daily_activation_003. The width of three is a minimum,
// so 1000 would appear with all four digits. The key has no parameters, which means a
// ZeroArgFilter accepts it.
EventKey<> CreateMilestoneKey(std::string_view pattern, int count) {
    return EventKey<>(fmt::format(fmt::runtime(pattern), count));
}

}  // namespace Cordial::RoverAvizuv::Analytics::DefaultEventKeys
