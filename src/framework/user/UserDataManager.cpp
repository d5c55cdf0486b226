/*
 * Keeps the player's totals, login dates, named values and coins in one object that is stored
 * whole and encrypted under one key. Init loads it, fills in the install facts, hands them to
 * analytics and starts the daily milestone checks, so it has to run before the data is used.
 * Registering a score or parameter changes the object, saves it and then sends the events. A coin
 * changes only its own amounts; the manager's coin methods add the saving.
 */
#include "framework/user/UserDataManager.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "framework/config/RemoteConfigManager.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/user/InGameItemLogger.h"
#include "framework/values/EnumerableExtensions.h"
#include "platform/Host.h"

// Has the coins stored as a list. A specialization must be declared before the first use that
// would instantiate it, so it stays above the Describe methods.
template <>
struct Cordial::Codec<std::deque<Cordial::RoverAvizuv::User::UserDataManager::VirtualCoin>>
    : ListCodec<std::deque<RoverAvizuv::User::UserDataManager::VirtualCoin>> {};

namespace Cordial::RoverAvizuv::User {
namespace {

namespace PlayerPrefs = IOUtility::PlayerPrefs;
namespace Keys = Analytics::DefaultEventKeys;
using Analytics::AnalyticsManager;
using RemoteConfig::RemoteConfigManager;

DateTime Now() {
    return Runtime::Host().clock->Now();
}

// T comes from the total alone, since type_identity_t keeps the amount out of deduction; an int
// can thus be added to a 64-bit total. The sum stops at the type's limit instead of wrapping.
template <class T>
void Increase(T& total, std::type_identity_t<T> amount) {
    total = SaturatingAdd(total, amount);
}

// Zero passes, and the callers then change and save nothing.
void CheckDelta(int delta) {
    if (delta < 0) {
        throw std::invalid_argument("Must greater than 0");
    }
}

// Only an exact hit counts: with a threshold of 7, a count that goes from 6 to 8 sends nothing.
// The daily check repeats at every resume and meets the same count again, hence the unique event.
void CheckMilestone(std::string_view pattern, const std::vector<int>& thresholds, int count) {
    if (std::ranges::find(thresholds, count) != thresholds.end()) {
        AnalyticsManager::Instance().SendUniqueEvent(Keys::CreateMilestoneKey(pattern, count));
    }
}

}  // namespace

void UserDataManager::ExtensionValue::Describe(Fields& fields) {
    fields.Add("Best", Best).Add("Total", Total);
}

void UserDataManager::VirtualCoin::Describe(Fields& fields) {
    fields.Add("key", Key).Add("accumulation", Accumulation).Add("current", Current);
}

void UserDataManager::VirtualCoin::EarnVirtualCoin(std::int64_t value) {
    if (value < 1) {
        return;
    }
    // Accumulation is not lowered by spending: after earning 100 and spending 30 it is 100, while
    // Current is 70.
    Increase(Accumulation, value);
    Increase(Current, value);
    InGameItemLogger::Instance().GetVirtualCoin(Key, value);
    OnChanged.Invoke();
}

bool UserDataManager::VirtualCoin::SpendVirtualCoin(std::int64_t value) {
    // Values below 1 are refused because subtracting a negative one would raise the balance.
    if (value < 1 || Current < value) {
        return false;
    }
    Current -= value;
    InGameItemLogger::Instance().ConsumeVirtualCoin(Key, value);
    OnChanged.Invoke();
    return true;
}

void UserDataManager::UserData::Describe(Fields& fields) {
    fields.Add("TotalGames", TotalGames)
        .Add("TotalClearedGames", TotalClearedGames)
        .Add("TotalLoginDays", TotalLoginDays)
        .Add("ContinuousLoginDays", ContinuousLoginDays)
        .Add("firstLongDateString", firstLongDateString)
        .Add("lastLongDateString", lastLongDateString)
        .Add("TotalSessions", TotalSessions)
        .Add("BestScore", BestScore)
        .Add("TotalScore", TotalScore)
        .Add("TotalContinues", TotalContinues)
        .Add("FirstInstallVersion", FirstInstallVersion)
        .Add("FirstInstallTime", FirstInstallTime)
        .Add("ExtensionValueKeys", ExtensionValueKeys)
        .Add("ExtensionValues", ExtensionValues)
        .Add("VirtualCoins", VirtualCoins);
}

DateTime UserDataManager::UserData::FirstLoginDate() const {
    return ParseDateTime(firstLongDateString, DateTimeFormat).value_or(MinDateTime);
}

// Text that does not parse gives MinDateTime. Login then sees a gap of far more than one day and
// starts a streak of 1.
DateTime UserDataManager::UserData::LastLoginDate() const {
    return ParseDateTime(lastLongDateString, DateTimeFormat).value_or(MinDateTime);
}

void UserDataManager::UserData::SetFirstLoginDate(DateTime date) {
    firstLongDateString = FormatDateTime(date, DateTimeFormat);
}

void UserDataManager::UserData::SetLastLoginDate(DateTime date) {
    lastLongDateString = FormatDateTime(date, DateTimeFormat);
}

UserDataManager::UserDataManager()
    : thresholdsForDaliyActivationEvent(Keys::ThresholdsForDaliyActivationEvent.begin(),
                                        Keys::ThresholdsForDaliyActivationEvent.end()),
      thresholdsForStageClearEvent(Keys::ThresholdsForStageClearEvent.begin(),
                                   Keys::ThresholdsForStageClearEvent.end()) {}

void UserDataManager::Describe(Fields& fields) {
    fields.Add("conversionValueType", conversionValueType)
        .Add("thresholdsForDaliyActivationEvent", thresholdsForDaliyActivationEvent)
        .Add("thresholdsForStageClearEvent", thresholdsForStageClearEvent)
        .Add("scoreGroups", scoreGroups);
}

void UserDataManager::Init() {
    // When BeginInit declines, nothing below may run, as it would load over the data in memory and
    // add the resume listener again.
    if (!BeginInit()) {
        return;
    }
    LoadData();
    // Sorting comes first because unique drops only equal neighbours.
    std::ranges::sort(scoreGroups);
    scoreGroups.erase(std::unique(scoreGroups.begin(), scoreGroups.end()), scoreGroups.end());
    // Has to precede the user properties and the daily check, which read the version, time and
    // first login date that it fills in.
    RecordInstall();
    Analytics::FirebaseAnalytics::Instance().SetUserPropertyOfFirstInstallVersion(data.FirstInstallVersion);
    Analytics::FirebaseAnalytics::Instance().SetUserPropertyOfFirstInstallTime(data.FirstInstallTime);
    CheckDailyActivationEvent();
    ApplicationStatusDetector::Instance().OnResume.AddListener(*this,
                                                               [this](TimeSpan) { CheckDailyActivationEvent(); });
    if (Runtime::Host().device.system == Platform::OperatingSystem::Android) {
        DoOnNextFrame(ApplicationStatusDetector::Instance(), [this] { FetchConversionValueType(); });
    }
}

bool UserDataManager::Login() {
    const DateTime now = Now();
    // Counts calendar days, not spans of 24 hours: 23:50 and 00:10 the next morning are one day
    // apart.
    const auto days = (StartOfDay(now) - StartOfDay(data.LastLoginDate())) / std::chrono::days(1);
    if (days >= 1) {
        Increase(data.TotalLoginDays, 1);
        // From the 3rd to the 4th the streak grows by one; from the 3rd to the 6th it restarts at
        // 1. A second login on the same day leaves the counts alone, though its time is still
        // stored.
        data.ContinuousLoginDays = days == 1 ? SaturatingAdd(data.ContinuousLoginDays, 1) : 1;
    }
    data.SetLastLoginDate(now);
    SaveData();
    return days > 0;
}

TimeSpan UserDataManager::GetTimeSpanFromInstall() const {
    return Now() - data.FirstLoginDate();
}

std::string UserDataManager::GetLoginSummary() const {
    constexpr std::string_view Pattern = "yyyy/MM/dd HH:mm";
    return fmt::format("First Login: {}\nLast Login:  {}", FormatDateTime(data.FirstLoginDate(), Pattern),
                       FormatDateTime(data.LastLoginDate(), Pattern));
}

void UserDataManager::LoadData() {
    auto stored = PlayerPrefs::LoadEncryptedObject<UserData>(UserDataKey);
    data = stored ? std::move(*stored) : UserData();
    // Keys and values are parallel lists matched by index. Three stored keys with two values get a
    // third default value; without this, FindValue could read past the end.
    data.ExtensionValues.resize(data.ExtensionValueKeys.size());
}

bool UserDataManager::SaveData() const {
    return PlayerPrefs::SaveEncryptedObject(UserDataKey, data);
}

// References handed out by GetVirtualCoin end here, as the coins are replaced with the rest of the
// data.
void UserDataManager::ResetData() {
    PlayerPrefs::DeleteEncryptedKey(UserDataKey);
    data = UserData();
}

int UserDataManager::IncrementGamePlayCount(bool isSuccess, int delta) {
    CheckDelta(delta);
    if (delta > 0) {
        // This count lies outside the data, so it is not saved with the totals.
        Increase(currentGames, delta);
        Increase(data.TotalGames, delta);
        Increase(data.TotalClearedGames, isSuccess ? delta : 0);
        SaveData();
    }
    return data.TotalGames;
}

void UserDataManager::IncrementContinueCount(int delta) {
    CheckDelta(delta);
    if (delta > 0) {
        Increase(data.TotalContinues, delta);
        SaveData();
    }
}

void UserDataManager::IncrementTotalSessions() {
    Increase(data.TotalSessions, 1);
    SaveData();
}

bool UserDataManager::RegisterScore(int score, int continueCount) {
    // A negative count becomes 0, so that the total of continues cannot fall.
    continueCount = std::max(continueCount, 0);
    // Compared before the best score is raised, or it would always be false. An equal score is not
    // better.
    const bool isBetter = data.BestScore < score;
    data.BestScore = std::max(data.BestScore, score);
    Increase(currentGames, 1);
    Increase(data.TotalGames, 1);
    Increase(data.TotalScore, score);
    Increase(data.TotalContinues, continueCount);
    SaveData();
    AnalyticsManager::Instance().SendEvent(Keys::PostScoreKey, score,
                                           EnumerableExtensions::GetGroupName(scoreGroups, score), continueCount);
    if (isBetter) {
        AnalyticsManager::Instance().SendEvent(Keys::PostBestScoreKey, score);
    }
    return isBetter;
}

bool UserDataManager::RegisterParameter(std::string_view key, int param, BestIs bestIs) {
    const auto before = FindValue(key);
    // A new key is always better, and testing that first keeps the missing pair from being read.
    // If lower is better, a best of 30 and a total of 100 become 25 and 125 for a parameter of 25.
    const bool isBetter = !before || (bestIs == BestIs::Highest ? before->Best < param : before->Best > param);
    AddValue(key, {.Best = isBetter ? param : before->Best, .Total = SaturatingAdd(GetTotalValue(key), param)});
    SaveData();
    AnalyticsManager::Instance().SendEvent(Keys::CreateExtKey(key), param);
    if (isBetter) {
        AnalyticsManager::Instance().SendEvent(Keys::CreateExtBestKey(key), param);
    }
    return isBetter;
}

// Replaces the pair of a known key rather than adding to it, so the caller passes finished sums. A
// new key is appended to both lists, which keeps their indexes matched. Saving is left to the
// caller.
void UserDataManager::AddValue(std::string_view key, ExtensionValue value) {
    auto& keys = data.ExtensionValueKeys;
    if (const auto found = std::ranges::find(keys, key); found != keys.end()) {
        data.ExtensionValues[found - keys.begin()] = value;
    } else {
        keys.emplace_back(key);
        data.ExtensionValues.push_back(value);
    }
}

void UserDataManager::CheckDailyActivationEvent() const {
    // Only full days since the first login count: 47 hours are 1 day.
    const auto days = static_cast<int>(GetTimeSpanFromInstall() / std::chrono::days(1));
    CheckMilestone(Keys::EventName::DailyActivation, thresholdsForDaliyActivationEvent, days);
}

void UserDataManager::CheckStageClearEvent(int clearedStageCount) const {
    CheckMilestone(Keys::EventName::StageClear, thresholdsForStageClearEvent, clearedStageCount);
}

// Relies on the two lists having equal length, as LoadData and AddValue ensure. If a key occurs
// twice, emplace keeps the first, the one that FindValue also finds.
std::map<std::string, UserDataManager::ExtensionValue> UserDataManager::AllExtensionValues() const {
    std::map<std::string, ExtensionValue> all;
    for (size_t i = 0; i < data.ExtensionValues.size(); ++i) {
        all.emplace(data.ExtensionValueKeys[i], data.ExtensionValues[i]);
    }
    return all;
}

// Asking for an unknown key adds a coin, which the next save stores. The reference stays valid
// when more coins are added, because a deque does not move its elements when it grows at the end.
UserDataManager::VirtualCoin& UserDataManager::GetVirtualCoin(std::string_view key) {
    const auto found = std::ranges::find(data.VirtualCoins, key, &VirtualCoin::Key);
    return found != data.VirtualCoins.end() ? *found : data.VirtualCoins.emplace_back(std::string(key));
}

// The coin should come from GetVirtualCoin, as saving covers only the coins in the data.
void UserDataManager::EarnVirtualCoin(VirtualCoin& coin, std::int64_t value) {
    coin.EarnVirtualCoin(value);
    SaveData();
}

bool UserDataManager::SpendVirtualCoin(VirtualCoin& coin, std::int64_t value) {
    const bool isSpent = coin.SpendVirtualCoin(value);
    if (isSpent) {
        SaveData();
    }
    return isSpent;
}

// Fills in only what is missing, so the version and time of the first install survive later
// updates, and saves only if something was added.
void UserDataManager::RecordInstall() {
    bool isChanged = IsFirstLogin();
    if (isChanged) {
        data.SetFirstLoginDate(Now());
    }
    if (Strings::Trim(data.FirstInstallVersion).empty()) {
        data.FirstInstallVersion = Runtime::Host().device.version;
        isChanged = true;
    }
    if (Strings::Trim(data.FirstInstallTime).empty()) {
        // Starts from the stored login date, not from now, so it must follow the step that sets
        // that date. The date is local: 09:00 at an offset of nine hours becomes 00:00 universal
        // time, then whole seconds since the epoch.
        const DateTime universal = data.FirstLoginDate() - Runtime::Host().clock->UtcOffset();
        data.FirstInstallTime = std::to_string(universal.time_since_epoch() / std::chrono::seconds(1));
        isChanged = true;
    }
    if (isChanged) {
        SaveData();
    }
}

void UserDataManager::FetchConversionValueType() {
    // The callback holds this, so the manager must still exist when the fetch answers. Without
    // activation the present type stays and nothing is logged.
    RemoteConfigManager::Instance().FetchAsyncAndActivateFetched([this](bool isActivated) {
        if (isActivated &&
            !RemoteConfigManager::TryParse(RemoteConfigManager::Instance().GetString(ConversionValueTypeKey),
                                           conversionValueType)) {
            Log::Error("UserDataManager.Init: Firebase RemoteConfig で \"{0}\" を設定してください。"
                       "設定しない場合 \"{1}\" で実行します。\n"
                       "Set \"{0}\" in Firebase RemoteConfig. The system uses \"{1}\" temporarily.",
                       ConversionValueTypeKey, EnumName(conversionValueType));
        }
    });
}

// Returns a copy, so RegisterParameter can still use the old pair while it stores the new one.
std::optional<UserDataManager::ExtensionValue> UserDataManager::FindValue(std::string_view key) const {
    const auto& keys = data.ExtensionValueKeys;
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? std::nullopt : std::optional(data.ExtensionValues[found - keys.begin()]);
}

// The member pointer lets one loop serve both Best and Total; the result is in the order of the
// keys.
std::vector<int> UserDataManager::Column(int ExtensionValue::* member) const {
    std::vector<int> column;
    column.reserve(data.ExtensionValues.size());
    for (const ExtensionValue& value : data.ExtensionValues) {
        column.push_back(value.*member);
    }
    return column;
}

}  // namespace Cordial::RoverAvizuv::User
