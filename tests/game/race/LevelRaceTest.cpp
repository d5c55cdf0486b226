/*
 * Checks the race between the player and four computed rivals: their steps, the ranking, when a
 * race starts and ends, and what survives a relaunch. The race is kept in the saved data, so a
 * test loads a new LevelRace to stand for a new start of the game. Check moves the race on and
 * reports what happened, and the result depends on the level, the clock and whether a level has
 * just ended.
 */
#include "game/race/LevelRace.h"
#include "game/progress/VNDataManager.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

using namespace std::chrono_literals;
using Kind = LevelRace::Outcome::Kind;

class LevelRaceTest : public EngineTest {
protected:
    static constexpr int StartLevel = 13;

    /// A race with the shipped rules, read back as the game does at start-up.
    static LevelRace Loaded(int level, bool levelSystem = true) {
        // The rules are filled in before Load, so the race is loaded with them in place.
        LevelRace race;
        race.rules.rewardCoinNums = {1000, 500, 250};
        race.rules.NPCLevels = {1, 0, 0.5f, 0.8f};
        race.Load(level, levelSystem);
        return race;
    }

    /// What a check did, with the place of an ended race.
    static std::pair<Kind, int> Checked(LevelRace& race, bool onEndLevel, int level) {
        const LevelRace::Outcome outcome = race.Check(onEndLevel, level);
        // The place has a meaning only for an ended race; -1 stands for the other outcomes so that
        // one pair compares both.
        return {outcome.kind, outcome.kind == Kind::Ended ? outcome.place : -1};
    }
};

TEST_F(LevelRaceTest, RivalsKeepTheirShareOfThePlayersStepsAndCloseTheRestAsTheTimeRunsOut) {
    const struct {
        bool levelSystem;
        float strength;
        int player;
        float time;
        int steps;
    } cases[] = {{true, 1, 10, 1, 25},
                 {true, 0, 10, 1, 0},
                 {true, 0.5f, 10, 0, 5},
                 {true, 0.5f, 10, 0.5f, 10},
                 {true, 0.5f, 0, 9, 12},
                 {true, 0.5f, 0, -1, 0},
                 {false, 1, 10, 1, 100},
                 // Beyond half the goal, each of the player's steps counts 0.8: 12.5 + 7.5 x 0.8, and 50 + 10 x 0.8.
                 {true, 1, 20, 0, 18},
                 {false, 0.5f, 60, 0, 29}};
    for (const auto& [levelSystem, strength, player, time, steps] : cases) {
        EXPECT_EQ(Loaded(1, levelSystem).GetNPCStageNum(strength, player, time), steps)
            << levelSystem << " " << strength << " " << player << " " << time;
    }
}

TEST_F(LevelRaceTest, ATieGoesToThePlayerAndBetweenRivalsToTheEarlier) {
    // Index 0 is the player and ranks count from 0. The 7 leads, then come the three fives in
    // index order, and the 3 is last.
    const LevelRace::Steps steps{5, 5, 7, 5, 3};
    EXPECT_EQ(LevelRace::RankOf(steps, 0), 1);
    EXPECT_EQ(LevelRace::RankOf(steps, 1), 2);
    EXPECT_EQ(LevelRace::RankOf(steps, 3), 3);
    EXPECT_EQ(LevelRace::RankOf(steps, 4), 4);

    LevelRace race = Loaded(StartLevel);
    ASSERT_EQ(Checked(race, true, StartLevel).first, Kind::Started);
    // Ten steps of 25 at the end: the rivals stand at 25, 0, 15 and 21.
    EXPECT_EQ(race.GetPlayerIdx(StartLevel + 10, 1), 3);
    // With no strength the rivals stay at 0 like the player, and the tie puts the player first.
    race.rules.NPCLevels = {0, 0, 0, 0};
    EXPECT_EQ(race.GetPlayerIdx(StartLevel, 1), 0);
}

TEST_F(LevelRaceTest, ARaceStartsAfterALevelAndEndsAtTheGoalOrWhenItsTimeIsUp) {
    LevelRace race = Loaded(StartLevel - 1);
    // A race needs both the start level and the end of a level; the first two checks each lack one
    // of them.
    EXPECT_EQ(Checked(race, true, StartLevel - 1), std::pair(Kind::Unchanged, -1));
    EXPECT_EQ(Checked(race, false, StartLevel), std::pair(Kind::Unchanged, -1));
    EXPECT_EQ(Checked(race, true, StartLevel), std::pair(Kind::Started, -1));
    EXPECT_TRUE(race.IsRunning());

    clock->Advance(1h);
    // The goal counts only at the end of a level.
    EXPECT_EQ(Checked(race, false, StartLevel + 30), std::pair(Kind::Measured, -1));
    EXPECT_EQ(Checked(race, true, StartLevel + 24), std::pair(Kind::Unchanged, -1));
    EXPECT_EQ(Checked(race, true, StartLevel + 25), std::pair(Kind::Ended, 0));
    EXPECT_FALSE(race.IsRunning());
    // The next waits for six hours from the last start.
    EXPECT_EQ(Checked(race, true, StartLevel + 29), std::pair(Kind::Unchanged, -1));
    clock->Advance(5h);
    EXPECT_EQ(Checked(race, false, StartLevel + 29), std::pair(Kind::Measured, -1));
    EXPECT_EQ(Checked(race, true, StartLevel + 29), std::pair(Kind::Started, -1));

    // Time running out ends the race even between levels. Ten steps put the player behind rivals
    // at 25, 21 and 15, so the place is 3. The end is reported once; the next check only measures.
    clock->Advance(6h);
    EXPECT_EQ(Checked(race, false, StartLevel + 39), std::pair(Kind::Ended, 3));
    EXPECT_EQ(race.GetTimerStr(), "0h 0m");
    EXPECT_EQ(Checked(race, false, StartLevel + 39), std::pair(Kind::Measured, -1));
}

TEST_F(LevelRaceTest, TheRaceOutlastsARelaunchUnlessItsStampIsNoDateOrThePlayerIsBelowItsLevel) {
    LevelRace race = Loaded(StartLevel);
    EXPECT_EQ(race.GetTimerStr(), "6h 0m");
    ASSERT_EQ(Checked(race, true, StartLevel).first, Kind::Started);

    Restart();
    clock->Advance(90min + 30s);
    race = Loaded(StartLevel + 7);
    EXPECT_TRUE(race.IsRunning());
    EXPECT_EQ(race.PlayerSteps(StartLevel + 7), 7);
    // Four hours, 29 minutes and 30 seconds are left, and the seconds are dropped.
    EXPECT_EQ(race.GetTimerStr(), "4h 29m");
    EXPECT_FALSE(Loaded(StartLevel - 1).IsRunning());

    // The clock now stands before the saved start. Such a race shows no time left instead of more
    // than six hours.
    clock->Advance(-3h);
    EXPECT_EQ(Loaded(StartLevel).GetTimerStr(), "0h 0m");

    // Month 13 and day 32 make no date, so the race counts as never started: the full time shows
    // and a new one can begin.
    VNDataManager::Instance().SaveData(VNDataManager::DataType::RaceStartDateSec, "20301332000000");
    race = Loaded(StartLevel);
    EXPECT_FALSE(race.IsRunning());
    EXPECT_EQ(race.GetTimerStr(), "6h 0m");
    EXPECT_EQ(Checked(race, true, StartLevel).first, Kind::Started);
}

TEST_F(LevelRaceTest, WithoutTheLevelSystemTheGaugeCountsStagesButTheGoalStaysTheSame) {
    LevelRace race = Loaded(StartLevel, false);
    ASSERT_EQ(Checked(race, true, StartLevel).first, Kind::Started);
    EXPECT_EQ(race.GoalLevels(), 25);
    EXPECT_FLOAT_EQ(race.Fill(25), 0.25f);
    // Four steps make one shown level, rounded down: 50 give 12.
    EXPECT_EQ(race.ShownLevels(1, 50), 12);
    EXPECT_EQ(Checked(race, true, StartLevel + 25), std::pair(Kind::Ended, 0));

    race = Loaded(StartLevel);
    EXPECT_EQ(race.GoalLevels(), 6);
    EXPECT_FLOAT_EQ(race.Fill(30), 1);
    // Thirty steps are seven levels for the player at index 0, while a rival stops at the goal of
    // six. The gauge also stops when full.
    EXPECT_EQ(race.ShownLevels(0, 30), 7);
    EXPECT_EQ(race.ShownLevels(1, 30), 6);
}

}  // namespace
}  // namespace Cordial
