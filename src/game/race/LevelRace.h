#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Cordial {

class Fields;

/// The rules of a race of some hours through the levels, its saved start, and where the rivals stand, whose steps are
/// worked out from the player's and the clock. Places count from 0, and racer 0 is the player.
class LevelRace {
public:
    static constexpr int RivalCount = 4;
    static constexpr int RacerCount = RivalCount + 1;
    static constexpr int PrizeCount = 3;

    using Steps = std::array<int, RacerCount>;

    /// What a check has done.
    struct Outcome {
        enum Kind { Unchanged, Measured, Started, Ended };

        Kind kind = Unchanged;
        int place = 0;  ///< Of a race that has ended.
    };

    /// The authored rules.
    void Describe(Fields& fields);

    /// Reads the latest race back, or forgets it for a player below the starting level. Without the level system the
    /// gauge's scale is four times the goal.
    void Load(int level, bool levelSystem);
    /// Starts a race or ends one when it is due, and saves it. Only the end of a level starts one, or wins one
    /// outright; one whose time is up ends at any check, and any other check only measures where the racers stand.
    Outcome Check(bool onEndLevel, int level);

    bool IsRunning() const { return startSec != 0 && startLevel != 0; }
    int PlayerSteps(int level) const;
    /// From the start, in seconds; 0 before any race.
    double ElapsedSeconds() const;
    /// The share of the race's time that has passed; above 1 once it is up.
    float TimeProgress() const;
    std::string GetTimerStr() const;

    /// The steps that fill the gauge.
    int GetStageNum(int levelNum) const;
    /// A rival keeps near its share of the player's steps, and closes that share of the rest as the time runs out.
    int GetNPCStageNum(float npcLevel, int playerStageNum, float timeProgress) const;
    Steps StepsAt(int level, float timeProgress) const;
    /// The player's place; a tie goes to the player.
    int GetPlayerIdx(int level, float timeProgress) const;
    /// Of two with equal steps, the earlier is ahead.
    static int RankOf(std::span<const int> steps, int racer);

    /// How full a racer's gauge is, 0 to 1.
    float Fill(int steps) const;
    /// The levels that a racer's row shows: the player's own, a rival's as far as its gauge goes.
    int ShownLevels(int racer, int steps) const;
    /// The goal in the levels that the player sees.
    int GoalLevels() const { return DisplayedLevels(rules.levelNum); }
    int Prize(int place) const { return rules.rewardCoinNums.at(place); }

    bool RaceEnabled() const { return rules.raceEnabled; }
    int RaceStartLevel() const { return rules.raceStartLevel; }

    struct Rules {
        bool raceEnabled = true;
        int raceStartLevel = 13;
        int levelNum = 25;  ///< The goal, in steps of the saved level.
        int raceTimeSec = 21600;
        std::array<int, PrizeCount> rewardCoinNums{};
        std::array<float, RivalCount> NPCLevels{};
    } rules;

private:
    int DisplayedLevels(int steps) const;
    Outcome Start(int level);
    Outcome End(int place);

    bool usesLevelSystem = true;
    std::int64_t startSec = 0;  ///< The latest race's start as yyyyMMddHHmmss; it outlasts the race.
    int startLevel = 0;         ///< 0 once the race has ended.
    int stageNum = 1;
};

}  // namespace Cordial
