#pragma once

#include "framework/analytics/DefaultEventKeys.h"
#include "framework/storage/KeyValueStore.h"

namespace Cordial::RoverAvizuv::StageSystem {

/// What has happened on one stage.
struct ScoreSet {
    int playCount = 0;
    int clearCount = 0;
    std::int64_t lastScore = 0;
    int lastContinueCount = 0;
    std::int64_t totalScore = 0;
    int totalContinueCount = 0;
    std::int64_t bestScore = 0;
    bool isStartStageCalled = false;  ///< A play was started and has not ended.

    void Describe(Fields& fields);
    double AverageScore() const { return clearCount > 0 ? static_cast<double>(totalScore) / clearCount : 0; }
};

/// Records the starts, failures and clears of one play mode's stages. Every change is saved at once.
class StageScoreManager {
public:
    /// Whether the new score beats the previous best.
    using IsBetter = std::function<bool(std::int64_t previous, std::int64_t score)>;

    static constexpr std::string_view DefaultKey = "Normal";
    static constexpr std::string_view BonusKey = "Bonus";
    static constexpr std::string_view LastPlayStageIDKey = "LastPlayStageID";
    static constexpr std::string_view LastClearStageIDKey = "LastClearStageID";
    static constexpr std::string_view MaxClearStageIDKey = "MaxClearStageID";
    static constexpr std::string_view DataSuffix = ".Data";
    static constexpr std::string_view SkipStageEventName = "stage_skip";
    static inline const Analytics::EventKey<std::string> SkipStageKey{
        SkipStageEventName, Analytics::DefaultEventKeys::ParameterName::StageName};

    explicit StageScoreManager(std::string_view name, IsBetter isBetterScore = std::less<>(),
                               Storages::IKeyValueStoreRepository& repository = Storages::KeyValueStore::Repo());
    virtual ~StageScoreManager() = default;

    static StageScoreManager& Default();
    static StageScoreManager& BonusStage();

    const std::string& Name() const { return name; }
    /// Such as "Normal:000012".
    std::string GetStageName(int stageId) const;

    int LastPlayStageID() const { return metaDataStore.GetInt(LastPlayStageIDKey); }
    int LastClearStageID() const { return metaDataStore.GetInt(LastClearStageIDKey); }
    int MaxClearStageID() const { return metaDataStore.GetInt(MaxClearStageIDKey); }
    void SetLastPlayStageID(int stageId) { metaDataStore.Set(LastPlayStageIDKey, stageId); }
    void SetLastClearStageID(int stageId) { metaDataStore.Set(LastClearStageIDKey, stageId); }
    void SetMaxClearStageID(int stageId) { metaDataStore.Set(MaxClearStageIDKey, stageId); }

    void StartStage(int stageId);
    void Fail(int stageId);
    /// True when the score beats that of an earlier clear.
    bool Success(int stageId, std::int64_t score = 0, int continueCount = 0);
    /// Only tells analytics.
    void SkipStage(int stageId) const;

    bool HasScoreSet(int stageId) const { return GetScoreSet(stageId).has_value(); }
    std::optional<ScoreSet> GetScoreSet(int stageId) const;
    std::int64_t GetBestScore(int stageId, std::int64_t defaultValue = 0) const;

    template <class T>
    void SaveStageData(int stageId, const T& data) {
        GetStore(stageId).Set(DataKey(stageId), data);
    }
    template <class T>
    std::optional<T> LoadStageData(int stageId) const {
        return GetStore(stageId).Find<T>(DataKey(stageId));
    }
    void DeleteStageData(int stageId) { GetStore(stageId).Remove(DataKey(stageId)); }

    /// Names the block of a hundred stages that share a store.
    virtual std::string ToKVSKey(int stageId) const;
    Storages::KeyValueStore& GetStore(int stageId) const;

    bool CoorperateWithUserDataManager = true;
    bool CoorperateWithAnalyticsManager = true;

private:
    static std::string DataKey(int stageId);
    /// The record with its play ended, and counted if its start was not.
    ScoreSet EndPlay(int stageId) const;
    void Write(int stageId, const ScoreSet& record);
    /// Sends the events that the user data's totals have come to deserve.
    void ReportTotals(bool isClear) const;

    std::string name;
    IsBetter isBetterScore;
    Storages::IKeyValueStoreRepository& kvsRepository;
    Storages::KeyValueStore& metaDataStore;
    mutable std::map<std::string, Storages::KeyValueStore*, std::less<>> scoreStores;  ///< By block, once opened.
};

/// Managers for other play modes. Those of one name share their stores.
namespace StageScoreManagers {

StageScoreManager CreateLowerIsBetter(std::string_view name);
StageScoreManager CreateForHardMode();
StageScoreManager CreateForEasyMode();
StageScoreManager CreateForNoCoorperation(std::string_view name);

}  // namespace StageScoreManagers

}  // namespace Cordial::RoverAvizuv::StageSystem
