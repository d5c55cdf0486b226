/*
 * Decides when a race starts and ends, and works out every racer's steps from the player's level
 * and the clock. Load has to come first, since it sets the gauge's scale and restores the saved
 * start. Check then moves the race on, and the other methods read from the same start stamp and
 * start level. Both set means a race is running; a stamp alone marks one that has ended and still
 * delays the next.
 */
#include "game/race/LevelRace.h"

#include "engine/assets/Fields.h"
#include "engine/math/Math.h"
#include "game/loop/MyGameManager.h"
#include "game/progress/VNDataManager.h"
#include "game/progress/VNUtils.h"
#include "platform/Strings.h"

#include <fmt/format.h>

namespace Cordial {

using DataType = VNDataManager::DataType;

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr float LateStepWeight = 0.8f;  ///< What rivals make of the player's steps beyond half the goal.

}  // namespace

void LevelRace::Describe(Fields& fields) {
    fields.Add("raceEnabled", rules.raceEnabled).Add("raceStartLevel", rules.raceStartLevel);
    fields.Add("levelNum", rules.levelNum).Add("raceTimeSec", rules.raceTimeSec);
    fields.Require("rewardCoinNums", rules.rewardCoinNums).Require("NPCLevels", rules.NPCLevels);
}

void LevelRace::Load(int level, bool levelSystem) {
    usesLevelSystem = levelSystem;
    // Cleared before the level is tested, so an early return leaves no race from an earlier load.
    startSec = startLevel = 0;
    stageNum = GetStageNum(rules.levelNum);
    if (level < rules.raceStartLevel) {
        return;
    }
    const VNDataManager& store = VNDataManager::Instance();
    const auto stamp = Strings::Parse<std::int64_t>(store.LoadDataStrByIndex(DataType::RaceStartDateSec, 0, "0"));
    // The default of "0" is no date, so a player without a saved race, or with an unreadable
    // stamp, counts as not having raced.
    if (stamp && VNUtils::GetCurrentTimeSpan(*stamp, false)) {
        startSec = *stamp;
        startLevel = store.LoadDataIntByIndex(DataType::RaceStartLevel, 0, 0);
    }
}

LevelRace::Outcome LevelRace::Check(bool onEndLevel, int level) {
    if (startSec == 0) {
        return onEndLevel && level >= rules.raceStartLevel ? Start(level) : Outcome{};
    }
    // Tested before the time, so a player who reaches the goal at a level's end takes first place
    // even if the time has just run out.
    if (IsRunning() && onEndLevel && PlayerSteps(level) >= rules.levelNum) {
        return End(0);
    }
    const bool isTimeUp = ElapsedSeconds() >= rules.raceTimeSec;
    if (isTimeUp && IsRunning()) {
        return End(GetPlayerIdx(level, TimeProgress()));
    }
    if (onEndLevel) {
        // The next race waits for the full time of the last one. With 21600 seconds, a race won
        // after one hour holds the next back for five more.
        return isTimeUp ? Start(level) : Outcome{};
    }
    return {Outcome::Measured};
}

LevelRace::Outcome LevelRace::Start(int level) {
    startSec = VNUtils::GetCurrentDateSecLong();
    startLevel = level;
    stageNum = GetStageNum(rules.levelNum);
    VNDataManager::Instance().SaveData(DataType::RaceStartDateSec, std::to_string(startSec));
    VNDataManager::Instance().SaveData(DataType::RaceStartLevel, startLevel);
    return {Outcome::Started};
}

LevelRace::Outcome LevelRace::End(int place) {
    // The stamp is kept on purpose: Check measures the wait for the next race from it.
    startLevel = 0;
    VNDataManager::Instance().SaveData(DataType::RaceStartLevel, startLevel);
    return {Outcome::Ended, place};
}

int LevelRace::PlayerSteps(int level) const {
    // Subtracted in 64 bits, so extreme levels can't overflow before the result is brought back
    // into the range of int.
    return Saturate<int>(std::int64_t{level} - startLevel);
}

double LevelRace::ElapsedSeconds() const {
    return ToSeconds(VNUtils::GetCurrentTimeSpan(startSec, false).value_or(TimeSpan{}));
}

float LevelRace::TimeProgress() const {
    return static_cast<float>(ElapsedSeconds() / rules.raceTimeSec);
}

std::string LevelRace::GetTimerStr() const {
    const double elapsed = ElapsedSeconds();
    // A clock set back before the start shows no time left. With 5400 of 21600 seconds gone, 16200
    // are left and the text is "4h 30m".
    const int left = elapsed < 0 ? 0 : std::max(Saturate<int>(rules.raceTimeSec - elapsed), 0);
    return fmt::format("{0}h {1}m", left / SecondsPerHour, left % SecondsPerHour / SecondsPerMinute);
}

int LevelRace::GetStageNum(int levelNum) const {
    return usesLevelSystem ? levelNum : MyGameManager::MaxStageIndex * levelNum;
}

int LevelRace::GetNPCStageNum(float npcLevel, int playerStageNum, float timeProgress) const {
    const auto goal = static_cast<float>(stageNum);
    const auto player = static_cast<float>(playerStageNum);
    // With a goal of 25 and a player at 20, the pace is 12.5 + 7.5 * 0.8 = 18.5. A rival of level
    // 0.9 keeps 16 of it, and at half time gains 0.9 * 0.5 * 9, cut to 4, so it stands at 20.
    const float pace = playerStageNum <= stageNum / 2 ? player : goal / 2 + (player - goal / 2) * LateStepWeight;
    const float kept = std::trunc(pace * npcLevel);
    return Saturate<int>(kept + std::trunc(npcLevel * Clamp01(timeProgress) * (goal - kept)));
}

LevelRace::Steps LevelRace::StepsAt(int level, float timeProgress) const {
    // Fills place 0 with the player's steps; the rivals' places start at 0 and are set below.
    Steps steps{PlayerSteps(level)};
    for (int rival = 0; rival < RivalCount; ++rival) {
        steps[rival + 1] = GetNPCStageNum(rules.NPCLevels[rival], steps[0], timeProgress);
    }
    return steps;
}

int LevelRace::GetPlayerIdx(int level, float timeProgress) const {
    return RankOf(StepsAt(level, timeProgress), 0);
}

int LevelRace::RankOf(std::span<const int> steps, int racer) {
    int rank = 0;
    for (int other = 0; other < std::ssize(steps); ++other) {
        // Breaking ties by index gives each racer a different rank, which lets the ranks serve as
        // row numbers. For steps 10, 12, 10, racer 1 has rank 0, racer 0 rank 1 and racer 2 rank
        // 2.
        rank += steps[other] > steps[racer] || (steps[other] == steps[racer] && other < racer) ? 1 : 0;
    }
    return rank;
}

float LevelRace::Fill(int steps) const {
    return static_cast<float>(std::clamp(steps, 0, stageNum)) / static_cast<float>(stageNum);
}

int LevelRace::ShownLevels(int racer, int steps) const {
    // A rival's steps are scaled from the gauge back to the goal: 50 of 100 steps with a goal of
    // 25 give 12. The player's are not capped, so they may pass the goal.
    return DisplayedLevels(racer == 0 ? steps : std::clamp(steps, 0, stageNum) * rules.levelNum / stageNum);
}

int LevelRace::DisplayedLevels(int steps) const {
    return usesLevelSystem ? steps / MyGameManager::MaxStageIndex : steps;
}

}  // namespace Cordial
