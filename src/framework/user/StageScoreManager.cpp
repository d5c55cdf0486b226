/*
 * Keeps one record for each stage of a play mode, in stores shared by blocks of stages, and passes
 * starts, failures and clears on to the user data and analytics as the two switches allow.
 * StartStage counts a play and marks it open; Fail or Success closes it through EndPlay and saves
 * it. The user totals are raised before ReportTotals reads them. The last and highest stage ids
 * live in a store of their own.
 */
#include "framework/user/StageScoreManager.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/user/UserDataManager.h"

namespace Cordial::RoverAvizuv::StageSystem {
namespace {

namespace Keys = Analytics::DefaultEventKeys;
using Analytics::AnalyticsManager;
using User::UserDataManager;

constexpr int StagesPerStore = 100;
constexpr int GamesOfARegular = 10;

// Gives the mode a type without constructor arguments, so that Runtime::Get can tell the two
// shared managers apart.
struct NormalScores : StageScoreManager {
    NormalScores() : StageScoreManager(DefaultKey) {}
};

struct BonusScores : StageScoreManager {
    BonusScores() : StageScoreManager(BonusKey) {}
};

}  // namespace

void ScoreSet::Describe(Fields& fields) {
    fields.Add("playCount", playCount)
        .Add("clearCount", clearCount)
        .Add("lastScore", lastScore)
        .Add("lastContinueCount", lastContinueCount)
        .Add("totalScore", totalScore)
        .Add("totalContinueCount", totalContinueCount)
        .Add("bestScore", bestScore)
        .Add("isStartStageCalled", isStartStageCalled);
}

// The metadata store's name is built from the member, so name must stay declared before
// metaDataStore. The repository is held by reference and has to outlive the manager.
StageScoreManager::StageScoreManager(std::string_view name, IsBetter isBetterScore,
                                     Storages::IKeyValueStoreRepository& repository)
    : name(name),
      isBetterScore(std::move(isBetterScore)),
      kvsRepository(repository),
      metaDataStore(repository.Get(this->name + ".MetaData")) {}

StageScoreManager& StageScoreManager::Default() {
    return Runtime::Get<NormalScores>();
}

StageScoreManager& StageScoreManager::BonusStage() {
    return Runtime::Get<BonusScores>();
}

std::string StageScoreManager::GetStageName(int stageId) const {
    return fmt::format("{}:{:06}", name, stageId);
}

void StageScoreManager::StartStage(int stageId) {
    ScoreSet record = GetScoreSet(stageId).value_or(ScoreSet());
    ++record.playCount;
    record.isStartStageCalled = true;
    Write(stageId, record);
    SetLastPlayStageID(stageId);
    if (CoorperateWithAnalyticsManager) {
        AnalyticsManager& analytics = AnalyticsManager::Instance();
        if (stageId == 0) {
            analytics.SendEvent(Keys::StartPlaythroughKey);
        }
        // The count includes plays that ended without a start, so this event is not sent if such a
        // play came first.
        if (record.playCount == 1) {
            analytics.SendEvent(Keys::FirstStartStageKey, GetStageName(stageId));
        }
        analytics.SendEvent(Keys::StartStageKey, GetStageName(stageId));
    }
}

void StageScoreManager::Fail(int stageId) {
    Write(stageId, EndPlay(stageId));
    SetLastPlayStageID(stageId);
    if (CoorperateWithUserDataManager) {
        UserDataManager::Instance().IncrementGamePlayCount(false, 1);
    }
    if (CoorperateWithAnalyticsManager) {
        AnalyticsManager::Instance().SendEvent(Keys::EndStageKey, GetStageName(stageId), false);
        ReportTotals(false);
    }
}

bool StageScoreManager::Success(int stageId, std::int64_t score, int continueCount) {
    ScoreSet record = EndPlay(stageId);
    const bool isFirstClear = ++record.clearCount == 1;
    // A first clear sets the best score but returns false, as there is no earlier one to beat. The
    // 0 of a new record must not be compared: where lower is better, a positive score would never
    // beat it.
    const bool isBetter = !isFirstClear && isBetterScore(record.bestScore, score);
    if (isFirstClear || isBetter) {
        record.bestScore = score;
    }
    record.lastScore = score;
    record.totalScore = SaturatingAdd(record.totalScore, score);
    record.lastContinueCount = continueCount;
    record.totalContinueCount = SaturatingAdd(record.totalContinueCount, continueCount);
    Write(stageId, record);
    metaDataStore.SetMultiKeysScope([&] {
        SetLastPlayStageID(stageId);
        SetLastClearStageID(stageId);
        // The highest id does not fall here: clearing stage 3 after stage 7 leaves it at 7.
        SetMaxClearStageID(std::max(MaxClearStageID(), stageId));
    });
    if (CoorperateWithUserDataManager) {
        UserDataManager::Instance().IncrementGamePlayCount(true, 1);
        UserDataManager::Instance().IncrementContinueCount(continueCount);
    }
    if (CoorperateWithAnalyticsManager) {
        AnalyticsManager& analytics = AnalyticsManager::Instance();
        if (isFirstClear) {
            // The plays before this one: a first clear on the third play sends 3 - 1 = 2.
            analytics.SendEvent(Keys::FirstClearStageKey, GetStageName(stageId), record.playCount - record.clearCount);
        }
        analytics.SendEvent(Keys::EndStageKey, GetStageName(stageId), true);
        analytics.SendEvent(Keys::PostStageScoreKey, GetStageName(stageId), score, continueCount);
        ReportTotals(true);
    }
    return isBetter;
}

// Changes no record and does not consult CoorperateWithAnalyticsManager.
void StageScoreManager::SkipStage(int stageId) const {
    AnalyticsManager::Instance().SendEvent(SkipStageKey, GetStageName(stageId));
}

std::optional<ScoreSet> StageScoreManager::GetScoreSet(int stageId) const {
    return GetStore(stageId).Find<ScoreSet>(std::to_string(stageId));
}

// The default is for a stage without a record; one that was started but not yet cleared has a
// record, and gives its 0.
std::int64_t StageScoreManager::GetBestScore(int stageId, std::int64_t defaultValue) const {
    const auto record = GetScoreSet(stageId);
    return record ? record->bestScore : defaultValue;
}

// The division drops the remainder, so stages 200 to 299 share "Normal.Til200".
std::string StageScoreManager::ToKVSKey(int stageId) const {
    return fmt::format("{}.Til{}", name, stageId / StagesPerStore * StagesPerStore);
}

Storages::KeyValueStore& StageScoreManager::GetStore(int stageId) const {
    const std::string block = ToKVSKey(stageId);
    // A reference into the map, so that opening the store also fills the cache. The full name
    // carries the manager's name twice, as in "Normal.Normal.Til200", and saved records are found
    // only under it.
    Storages::KeyValueStore*& store = scoreStores[block];
    if (!store) {
        store = &kvsRepository.Get(name + "." + block);
    }
    return *store;
}

// The suffix keeps the extra data apart from the record in the same store: "12.Data" beside "12".
std::string StageScoreManager::DataKey(int stageId) {
    return fmt::format("{}{}", stageId, DataSuffix);
}

// Works on a copy, which the caller has to write back. A play that StartStage opened is already
// counted; one reported without a start is counted here, so a failure on a new stage still gives a
// playCount of 1.
ScoreSet StageScoreManager::EndPlay(int stageId) const {
    ScoreSet record = GetScoreSet(stageId).value_or(ScoreSet());
    if (!std::exchange(record.isStartStageCalled, false)) {
        ++record.playCount;
    }
    return record;
}

void StageScoreManager::Write(int stageId, const ScoreSet& record) {
    GetStore(stageId).Set(std::to_string(stageId), record);
}

void StageScoreManager::ReportTotals(bool isClear) const {
    if (!CoorperateWithUserDataManager) {
        return;
    }
    const UserDataManager& user = UserDataManager::Instance();
    // The callers have just added one game, so equality picks out the tenth and stays silent from
    // the eleventh on.
    if (user.GetTotalGames() == GamesOfARegular) {
        AnalyticsManager::Instance().SendEvent(Keys::Play10TimesKey);
    }
    if (isClear) {
        user.CheckStageClearEvent(user.GetTotalClearedGames());
    }
}

// The comparison gets the previous best first, so greater holds for a smaller new score: 40 beats
// 50.
StageScoreManager StageScoreManagers::CreateLowerIsBetter(std::string_view name) {
    return StageScoreManager(name, std::greater<>());
}

StageScoreManager StageScoreManagers::CreateForHardMode() {
    return StageScoreManager("Hard");
}

StageScoreManager StageScoreManagers::CreateForEasyMode() {
    return StageScoreManager("Easy");
}

StageScoreManager StageScoreManagers::CreateForNoCoorperation(std::string_view name) {
    StageScoreManager manager(name);
    manager.CoorperateWithUserDataManager = false;
    manager.CoorperateWithAnalyticsManager = false;
    return manager;
}

}  // namespace Cordial::RoverAvizuv::StageSystem
