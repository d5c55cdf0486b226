#pragma once

#include "engine/scene/Event.h"
#include "framework/core/SettingsObject.h"
#include "platform/Clock.h"

#include <deque>
#include <map>

namespace Cordial::RoverAvizuv::User {

enum class BestIs { Highest, Least };

enum class ConversionValueType { None = -1, Sessions, AdImpressions, Revenue };

/// The player's lifetime statistics and coin balances, saved after every change.
class UserDataManager : public SettingsObject<UserDataManager> {
public:
    static constexpr std::string_view DateTimeFormat = "yyyyMMddHHmmss";
    static constexpr std::string_view ConversionValueTypeKey = "conversion_value_type";
    static constexpr std::string_view UserDataKey = "UserData";

    /// A statistic that the game names itself.
    struct ExtensionValue {
        int Best = 0;
        int Total = 0;

        void Describe(Fields& fields);
    };

    /// A named balance. It does not save itself, and it goes when the record is loaded or reset: hold it by Ref.
    class VirtualCoin : public Object {
    public:
        VirtualCoin() = default;
        explicit VirtualCoin(std::string key) : Key(std::move(key)) {}

        void Describe(Fields& fields);
        /// Less than 1 does nothing.
        void EarnVirtualCoin(std::int64_t value);
        /// False for less than 1, or more than the balance.
        bool SpendVirtualCoin(std::int64_t value);

        std::string Key;
        std::int64_t Accumulation = 0;  ///< All ever earned.
        std::int64_t Current = 0;
        Event<> OnChanged;
    };

    /// The stored record. Its dates are local time.
    struct UserData {
        int TotalGames = 0;
        int TotalClearedGames = 0;
        int TotalLoginDays = 0;
        int ContinuousLoginDays = 0;
        std::string firstLongDateString = FormatDateTime(MinDateTime, DateTimeFormat);
        std::string lastLongDateString = firstLongDateString;
        int TotalSessions = 0;
        int BestScore = 0;
        int TotalScore = 0;
        int TotalContinues = 0;
        std::string FirstInstallVersion;
        std::string FirstInstallTime;  ///< Unix seconds.
        std::vector<std::string> ExtensionValueKeys;
        std::vector<ExtensionValue> ExtensionValues;  ///< In the order of their keys.
        std::deque<VirtualCoin> VirtualCoins;

        void Describe(Fields& fields);
        DateTime FirstLoginDate() const;
        DateTime LastLoginDate() const;
        void SetFirstLoginDate(DateTime date);
        void SetLastLoginDate(DateTime date);
    };

    UserDataManager();

    void Describe(Fields& fields) override;
    void Init() override;

    /// Records a launch. True for the first of a calendar day.
    bool Login();
    bool IsFirstLogin() const { return data.FirstLoginDate() == MinDateTime; }
    TimeSpan GetTimeSpanFromInstall() const;
    std::string GetLoginSummary() const;

    const UserData& Data() const { return data; }
    void LoadData();
    /// False when the write failed.
    bool SaveData() const;
    void ResetData();

    /// Returns the total of games. Throws for a negative delta, as IncrementContinueCount does.
    int IncrementGamePlayCount(bool isSuccess, int delta = 1);
    void IncrementContinueCount(int delta = 1);
    void IncrementTotalSessions();
    // These two are true for a new best.
    bool RegisterScore(int score, int continueCount = 0);
    bool RegisterParameter(std::string_view key, int param, BestIs bestIs);
    /// Does not save.
    void AddValue(std::string_view key, ExtensionValue value);

    // These two send a milestone's once-only event when it is due.
    void CheckDailyActivationEvent() const;
    void CheckStageClearEvent(int clearedStageCount) const;

    int GetTotalGames() const { return data.TotalGames; }
    int GetTotalClearedGames() const { return data.TotalClearedGames; }
    int GetTotalLoginDays() const { return data.TotalLoginDays; }
    int GetContinuousLoginDays() const { return data.ContinuousLoginDays; }
    int GetBestScore() const { return data.BestScore; }
    int GetTotalScore() const { return data.TotalScore; }
    int GetTotalContinues() const { return data.TotalContinues; }
    /// In this run.
    int GetCurrentGames() const { return currentGames; }

    int GetTotalValue(std::string_view key) const { return FindValue(key).value_or(ExtensionValue()).Total; }
    int GetBestValue(std::string_view key) const { return FindValue(key).value_or(ExtensionValue()).Best; }
    std::map<std::string, ExtensionValue> AllExtensionValues() const;
    const std::vector<std::string>& ExtensionValueKeys() const { return data.ExtensionValueKeys; }
    std::vector<int> BestExtensionValue() const { return Column(&ExtensionValue::Best); }
    std::vector<int> TotalExtensionValue() const { return Column(&ExtensionValue::Total); }

    ConversionValueType GetConversionValueType() const { return conversionValueType; }
    const std::vector<int>& ThresholdsForDaliyActivationEvent() const { return thresholdsForDaliyActivationEvent; }
    const std::vector<int>& ThresholdsForStageClearEvent() const { return thresholdsForStageClearEvent; }
    /// Ascending, without repeats.
    const std::vector<int>& ScoreGroups() const { return scoreGroups; }

    /// A new key gets an empty balance.
    VirtualCoin& GetVirtualCoin(std::string_view key);
    void EarnVirtualCoin(VirtualCoin& coin, std::int64_t value);
    bool SpendVirtualCoin(VirtualCoin& coin, std::int64_t value);

private:
    void RecordInstall();
    void FetchConversionValueType();
    std::optional<ExtensionValue> FindValue(std::string_view key) const;
    std::vector<int> Column(int ExtensionValue::* member) const;

    ConversionValueType conversionValueType = ConversionValueType::None;
    std::vector<int> thresholdsForDaliyActivationEvent;
    std::vector<int> thresholdsForStageClearEvent;
    std::vector<int> scoreGroups{10, 20, 30, 40, 50};
    int currentGames = 0;
    UserData data;
};

}  // namespace Cordial::RoverAvizuv::User
