/*
 * Declares the vocabulary of the standard events: the texts of event names, parameters and user
 * properties, the counts for milestones, and the typed keys that join them. A key's template
 * arguments give the value types in sending order, while the names belonging to them are set where
 * the key is defined. Some texts are fmt patterns with a placeholder and become names only through
 * the Create functions at the end. Several constants differ from their text, so searches in
 * reports should use the text.
 */
#pragma once

#include "framework/analytics/EventKey.h"

#include <array>

namespace Cordial::RoverAvizuv::Analytics::DefaultEventKeys {

// The standard events. The services' reports are built on these names, so they must not change.

namespace EventName {
inline constexpr std::string_view RegisterInstaller = "register_installer";
inline constexpr std::string_view BeginTutorial = "tutorial_begin";
inline constexpr std::string_view CompleteTutorial = "tutorial_complete";
// Used by two keys, PostScoreKey and PostStageScoreKey, whose parameters differ.
inline constexpr std::string_view PostScore = "post_score";
inline constexpr std::string_view PostBestScore = "post_best_score";
// Also shared by two keys, one with the achievement alone and one with its group in front.
inline constexpr std::string_view UnlockAchievement = "unlock_achievement";
inline constexpr std::string_view PostRateScore = "post_rate_score";
inline constexpr std::string_view FailToShowRateDialog = "fail_to_show_rate_dialog";
inline constexpr std::string_view StartStage = "stage_start";
inline constexpr std::string_view EndStage = "stage_end";
inline constexpr std::string_view StartStageFirst = "stage_first_start";
// The text says end, not clear, to pair with stage_first_start.
inline constexpr std::string_view ClearStageFirst = "stage_first_end";
inline constexpr std::string_view StartPlaythrough = "playthrough_start";
// The count is part of this fixed name, as it is in play_10_times; neither goes through
// CreateMilestoneKey.
inline constexpr std::string_view AdImpression5Times = "ad_impression_5_times";
inline constexpr std::string_view Play10Times = "play_10_times";
inline constexpr std::string_view PaidAdRevenue = "ad_revenue_paid";
inline constexpr std::string_view InvalidRevenue = "invalid_revenue";
inline constexpr std::string_view ShowBanner = "ad_banner_show";
inline constexpr std::string_view ClickBanner = "ad_banner_click";
inline constexpr std::string_view StartToLoadInterstitialAd = "ad_interstitial_starttoload";
inline constexpr std::string_view FailToLoadInterstitialAd = "ad_interstitial_failtoload";
inline constexpr std::string_view StartInterstitialAd = "ad_interstitial_start";
inline constexpr std::string_view FailToPlayInterstitialAd = "ad_interstitial_failtoplay";
inline constexpr std::string_view ClickInterstitialAd = "ad_interstitial_click";
inline constexpr std::string_view EndInterstitialAd = "ad_interstitial_end";
inline constexpr std::string_view CountInterstitialAd = "ad_interstitial_count";
inline constexpr std::string_view NotLoadedInterstitialAd = "ad_interstitial_notloaded";
inline constexpr std::string_view StartToLoadRewardAd = "ad_reward_starttoload";
inline constexpr std::string_view FailToLoadRewardAd = "ad_reward_failtoload";
inline constexpr std::string_view StartRewardAd = "ad_reward_start";
inline constexpr std::string_view FailToPlayRewardAd = "ad_reward_failtoplay";
inline constexpr std::string_view ClickRewardAd = "ad_reward_click";
inline constexpr std::string_view EndRewardAd = "ad_reward_end";
inline constexpr std::string_view StartAppOpenAd = "ad_appopen_start";
inline constexpr std::string_view EndAppOpenAd = "ad_appopen_end";
inline constexpr std::string_view CountRewardAd = "ad_reward_count";
inline constexpr std::string_view NotLoadedRewardAd = "ad_reward_notloaded";
inline constexpr std::string_view StartCrossPromotionAd = "ad_crosspromotion_start";
inline constexpr std::string_view ClickCrossPromotionAd = "ad_crosspromotion_click";
inline constexpr std::string_view IntervalFromLastInterstitial = "interval_from_last_interstitial";
inline constexpr std::string_view IntervalBetweenEndOfInterstitial = "interval_between_end_of_interstitial";
inline constexpr std::string_view GetSkin = "skin_get";
inline constexpr std::string_view ChangeSkin = "skin_change";
inline constexpr std::string_view ConversionValue = "conversion_value";
// A pattern: {0} takes the item type, so "gold" leads to gold_get. Sent unfilled, it would be no
// usable event name.
inline constexpr std::string_view GetAnyItem = "{0}_get";
inline constexpr std::string_view ConsumeAnyItem = "{0}_consume";
// {0:03} pads the count with zeros to three digits, so 7 becomes 007 and the names sort in the
// order of the counts up to 999.
inline constexpr std::string_view DailyActivation = "daily_activation_{0:03}";
inline constexpr std::string_view InterstitialImpression = "interstitial_impression_{0:03}";
inline constexpr std::string_view StageClear = "stage_clear_{0:03}";
}  // namespace EventName

namespace ParameterName {
inline constexpr std::string_view InstallerPackageName = "installer_package_name";
inline constexpr std::string_view Reason = "reason";
// Stages are reported as level_name, although the event names say stage.
inline constexpr std::string_view StageName = "level_name";
inline constexpr std::string_view Success = "success";
inline constexpr std::string_view FailureCountBeforeClear = "failure_count";
inline constexpr std::string_view Score = "score";
inline constexpr std::string_view ScoreGroup = "score_group";
inline constexpr std::string_view ContinueCount = "continue_count";
inline constexpr std::string_view SuperplayCount = "superplay_count";
// The same text as the event name InvalidRevenue, but here it labels the amount inside that event.
inline constexpr std::string_view InvalidRevenue = "invalid_revenue";
inline constexpr std::string_view AdKey = "ad_key";
inline constexpr std::string_view AdWatchAll = "ad_watch_all";
inline constexpr std::string_view AppIdentifierKey = "app_identifier";
inline constexpr std::string_view AdFileNameKey = "ad_file_name";
inline constexpr std::string_view AdType = "ad_type";
inline constexpr std::string_view AdNetwork = "ad_network";
inline constexpr std::string_view Campaign = "campaign";
// A general name shared by the paid revenue, conversion value and post_ext events, so its meaning
// and number type depend on the event.
inline constexpr std::string_view Value = "value";
inline constexpr std::string_view CurrencyCode = "currency";
inline constexpr std::string_view InterstitialCount = "interstitial_count";
inline constexpr std::string_view RewardCount = "reward_count";
inline constexpr std::string_view Interval = "interval";
inline constexpr std::string_view ConversionValueType = "type";
inline constexpr std::string_view AchievementId = "achievement_id";
inline constexpr std::string_view AchievementGroup = "achievement_group";
inline constexpr std::string_view SkinId = "skin_id";
// A pattern like the item event names, filled with the same item type so that gold_get carries
// gold_id.
inline constexpr std::string_view AnyItemId = "{0}_id";
inline constexpr std::string_view Quantity = "quantity";
}  // namespace ParameterName

namespace UserPropertyName {
inline constexpr std::string_view FirstInstallVersion = "first_install_version";
inline constexpr std::string_view FirstInstallTime = "first_install_time";
inline constexpr std::string_view FirstOpenTime = "custom_first_open_time";
inline constexpr std::string_view AdjustId = "adjust_id";
// The same texts as the parameters AdNetwork and Campaign, kept apart because these name
// properties of the user, not values of one event.
inline constexpr std::string_view AdNetwork = "ad_network";
inline constexpr std::string_view Campaign = "campaign";
}  // namespace UserPropertyName

// The counts at which a once-only event is due.
inline constexpr std::array ThresholdsForDaliyActivationEvent{1, 2, 3, 4, 5, 6, 7};
// Each count ends up in an event name: 1 gives interstitial_impression_001 and 70 gives
// interstitial_impression_070. Changing a number here therefore changes which events exist.
inline constexpr std::array ThresholdsForInterstitialImpressionEvent{1, 3, 5, 7, 10, 30, 50, 70};
// With the StageClear pattern these run from stage_clear_001 to stage_clear_100, all within the
// three padded digits.
inline constexpr std::array ThresholdsForStageClearEvent{1, 5, 10, 20, 50, 100};

// A const at namespace scope has internal linkage by default. These extern declarations give the
// definitions external linkage, so the whole program shares one object per key, which comparison
// by address depends on.
extern const EventKey<std::string> RegisterInstallerKey;
extern const EventKey<> BeginTutorialKey;
extern const EventKey<bool> CompleteTutorialKey;
// Score, score group, continue count.
extern const EventKey<int, std::string, int> PostScoreKey;
extern const EventKey<int> PostBestScoreKey;
extern const EventKey<std::string> UnlockAchievementKey;
// Group first, then achievement ID. Both are strings, so the compiler cannot notice a swap.
extern const EventKey<std::string, std::string> UnlockGroupAchievementKey;
extern const EventKey<int> PostRateScoreKey;
extern const EventKey<> FailToShowRateDialogKey;
extern const EventKey<std::string> StartStageKey;
extern const EventKey<std::string, bool> EndStageKey;
extern const EventKey<std::string> FirstStartStageKey;
// Stage name, then the number of failures before the first clear.
extern const EventKey<std::string, int> FirstClearStageKey;
extern const EventKey<> StartPlaythroughKey;
// Stage name, score, continue count; unlike PostScoreKey, the score is the second value.
extern const EventKey<std::string, std::int64_t, int> PostStageScoreKey;
extern const EventKey<> AdImpression5TimesKey;
extern const EventKey<> Play10TimesKey;
// Amount, currency, ad type, ad network. The last three are strings, so their order has to be kept
// by hand.
extern const EventKey<double, std::string, std::string, std::string> PaidAdRevenue;
// Amount, currency, reason.
extern const EventKey<double, std::string, std::string> InvalidRevenueKey;
extern const EventKey<std::string> ShowBannerKey;
extern const EventKey<std::string> ClickBannerKey;
extern const EventKey<> StartToLoadInterstitialAdKey;
extern const EventKey<std::string> FailToLoadInterstitialAdKey;
extern const EventKey<std::string> StartInterstitialAdKey;
extern const EventKey<std::string> FailToPlayInterstitialAdKey;
extern const EventKey<std::string> ClickInterstitialAdKey;
extern const EventKey<std::string> EndInterstitialAdKey;
extern const EventKey<int> CountInterstitialAdKey;
extern const EventKey<std::string> NotLoadedInterstitialAdKey;
extern const EventKey<> StartToLoadRewardAdKey;
extern const EventKey<std::string> FailToLoadRewardAdKey;
extern const EventKey<std::string> StartRewardAdKey;
extern const EventKey<std::string> FailToPlayRewardAdKey;
extern const EventKey<std::string> ClickRewardAdKey;
// The bool is sent as ad_watch_all; EndInterstitialAdKey has no such value.
extern const EventKey<std::string, bool> EndRewardAdKey;
extern const EventKey<std::string> StartAppOpenAdKey;
extern const EventKey<std::string> EndAppOpenAdKey;
extern const EventKey<int> CountRewardAdKey;
extern const EventKey<std::string> NotLoadedRewardAdKey;
// App identifier first, then the ad's file name; the click key below uses the same order.
extern const EventKey<std::string, std::string> StartCrossPromotionAdKey;
extern const EventKey<std::string, std::string> ClickCrossPromotionAdKey;
extern const EventKey<double> IntervalFromLastInterstitialKey;
extern const EventKey<double> IntervalBetweenEndOfInterstitialKey;
extern const EventKey<std::string, int> GetSkinKey;
extern const EventKey<std::string> ChangeSkinKey;
// The number first, then its kind, which is sent under the name type.
extern const EventKey<int, std::string> ConversionValueEventKey;

// The text becomes part of the event name, so each different text makes a separate event. The int
// is sent as value.
EventKey<int> CreateExtKey(std::string_view key);
EventKey<int> CreateExtBestKey(std::string_view key);
// The values to send are the item's ID and then the quantity; the item type itself is only in the
// names.
EventKey<std::string, int> CreateGetAnyItemEventKey(std::string_view inGameItemType);
EventKey<std::string, int> CreateConsumeAnyItemEventKey(std::string_view inGameItemType);
/// For the patterns DailyActivation, InterstitialImpression and StageClear.
EventKey<> CreateMilestoneKey(std::string_view pattern, int count);

}  // namespace Cordial::RoverAvizuv::Analytics::DefaultEventKeys
