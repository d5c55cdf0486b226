/*
 * Follows a race of six hours against rivals from the clear that starts it to a win or a time-out,
 * and checks that its prize is paid once. Most tests enter the race, then relaunch on the same
 * saves with the clock or the level moved on, and look at what the launch shows. The later tests
 * bring the race's result together with a rating prompt, a challenge, the settings or another
 * window, and check that one waits for the other.
 */
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengeTimer.h"
#include "game/progress/VNDataManager.h"
#include "game/race/RacePanel.h"
#include "support/GameTest.h"

namespace Cordial {
namespace {

using namespace std::chrono_literals;

class Race : public GameTest {
protected:
    static constexpr int StartLevel = 13;

    /// Finishes the level that starts the first race.
    void Enter() {
        Launch({.level = StartLevel - 1});
        FinishLevel();
        ASSERT_TRUE(Shows("New race started!"));
        Play("advance");
    }

    // The wait at the end leaves time for the windows that follow a clear, which the tests look
    // for next.
    void FinishLevel() {
        Play("advance; solve");
        ToTheLevelsEnd();
        Play("press Next; wait 5");
    }

    /// Whether a panel of the race is up, even behind another window.
    static bool IsRaceShown() { return Scene::Current().FindObject("RaceBackdrop") != nullptr; }

    // `later` counts from the default start time, not from the launch before: 90min and then 2h
    // are half an hour apart. Without a level, the saved one is played on.
    void ComeBack(TimeSpan later, std::optional<int> level = {}) {
        Launch({.now = DriverOptions().now + later, .level = level});
        Play("wait 5");
    }
};

TEST_F(Race, ReachingTheGoalWinsTheFirstPrizeOnceAndTheNextRaceWaitsItsTurn) {
    Enter();
    ComeBack(90min, 40);
    Play("press RaceGauge; wait 1");
    // Six hours less the 90 minutes away.
    EXPECT_TRUE(Shows("4h 30m"));
    FinishLevel();
    EXPECT_TRUE(Shows("You came in 1st place!"));
    const auto coins = Number("coins");
    Play("press Collect");
    // Calls the button's handler once more after the press, as a second tap would. The number of
    // coins, read before the first collect, must still be the same at the next launch, since the
    // prize was already in it.
    RacePanel::Instance().ButtonOnClick(RacePanel::CollectPrize);
    Play("advance");

    // At two hours a finished level starts no new race, though the first is won; at seven hours it
    // does.
    ComeBack(2h, 44);
    EXPECT_EQ(Number("coins"), coins);
    EXPECT_FALSE(CanPress("RaceGauge"));
    FinishLevel();
    EXPECT_FALSE(Shows("New race started!"));
    ComeBack(7h, 48);
    FinishLevel();
    EXPECT_TRUE(Shows("New race started!"));
}

TEST_F(Race, ARaceStartedByAClearThatTheGameIsClosedOnRunsAtTheNextLaunch) {
    Launch({.level = StartLevel - 1});
    Play("advance; solve; wait 1");
    ASSERT_EQ(Text("gameState"), "StageClear");
    // No level is given, so that the level and the race both come from what was saved on the clear
    // screen.
    ComeBack(90min);
    EXPECT_EQ(Number("level"), StartLevel);
    ASSERT_TRUE(CanPress("RaceGauge"));
    Play("press RaceGauge; wait 1");
    EXPECT_TRUE(Shows("4h 30m"));
}

TEST_F(Race, SixHoursAwayLoseIt) {
    Enter();
    const auto coins = Number("coins");
    ComeBack(6h + 5min);
    EXPECT_TRUE(Shows("Race has ended!"));
    Play("press Back; advance");
    // A second launch after the result was closed, to see that a lost race is reported once and
    // costs or pays nothing.
    ComeBack(7h);
    EXPECT_FALSE(Shows("Race has ended!"));
    EXPECT_EQ(Number("coins"), coins);
}

TEST_F(Race, AGoodRunThatTimesOutStillTakesAPrize) {
    Enter();
    const auto coins = Number("coins");
    // Level 35, 22 past the start, is enough for second place when the time is up.
    ComeBack(7h, StartLevel + 22);
    EXPECT_TRUE(Shows("You came in 2nd place!"));
    // Saved with the result, so that closing the game on it loses nothing, and collecting it adds nothing more.
    EXPECT_EQ(Number("coins"), coins + 500);
    // Closed on it, it is shown again at the next launch, with the counter short of the prize until it is collected.
    ComeBack(7h + 1min);
    EXPECT_TRUE(Shows("You came in 2nd place!"));
    EXPECT_TRUE(Shows(std::to_string(coins)));
    Play("press Collect; wait 3");
    EXPECT_TRUE(Shows(std::to_string(coins + 500)));
    ComeBack(7h + 2min);
    EXPECT_FALSE(Shows("You came in 2nd place!"));
    EXPECT_EQ(Number("coins"), coins + 500);
}

TEST_F(Race, TheTimeLeftIsNeverNegativeAndAStampThatIsNoDateIsNoRace) {
    Enter();
    // A clock set back to before the start leaves no time, rather than seven hours.
    ComeBack(-1h);
    EXPECT_EQ(RacePanel::Instance().Race().GetTimerStr(), "0h 0m");
    ComeBack(5h + 59min);
    // One minute is left at launch, and the wait of 200 s runs well past it.
    Play("wait 200; press RaceGauge; wait 1");
    EXPECT_TRUE(Shows("0h 0m"));

    // Written while the game runs and read by the next launch, which takes it for no race: no
    // gauge, no result, and the full six hours on the timer.
    VNDataManager::Instance().SaveData(VNDataManager::DataType::RaceStartDateSec, "20301332000000");
    ComeBack(1h);
    EXPECT_FALSE(CanPress("RaceGauge"));
    EXPECT_FALSE(Shows("Race has ended!"));
    EXPECT_EQ(RacePanel::Instance().Race().GetTimerStr(), "6h 0m");
}

TEST_F(Race, AResultAndARatingPromptThatAreBothDueComeOneAfterTheOther) {
    Enter();
    // The time runs out during the stage after which the rating is asked for.
    ComeBack(5h + 59min, StartLevel);
    // The last minute passes before the solve, so the clear finds both windows due: the result
    // comes first, and the prompt only once that is closed.
    Play("advance; wait 70; solve; wait 5");
    EXPECT_TRUE(Shows("Race has ended!"));
    EXPECT_FALSE(CanPress("Dismiss"));
    Play("press Back; wait 1");
    EXPECT_FALSE(Shows("Race has ended!"));
    EXPECT_TRUE(CanPress("Dismiss"));
    Play("press Dismiss; advance");
}

TEST_F(Race, AResultWaitsUntilTheChallengeThatRunsHasEnded) {
    Enter();
    ComeBack(5h + 59min, StartLevel);
    Play("press Challenges; wait 1; press Challenge1; wait 2.1; press CloseAd; wait 0.5");
    ASSERT_TRUE(ChallengeManager::Instance()->IsChallengeMode);
    // The race's time runs out during the challenge's first stage, and the second stage's build finds it.
    Play("advance; wait 60; solve; wait 3");
    EXPECT_FALSE(IsRaceShown());
    // The timer is read at this moment and outlasted by four seconds, so that the offer to decline
    // is up whatever time the stages took.
    Play(fmt::format("wait {}; press Decline", ChallengeTimer::Instance()->timer + 4));
    // An ad may come up on the way out of the challenge. Each of at most ten rounds closes one or
    // waits a second, until the result shows.
    for (int second = 0; second < 10 && !Shows("Race has ended!"); ++second) {
        Play(CanPress("CloseAd") ? "press CloseAd" : "wait 1");
    }
    EXPECT_TRUE(Shows("Race has ended!"));
    EXPECT_FALSE(ChallengeManager::Instance()->IsChallengeMode);
    Play("press Back; advance");
}

TEST_F(Race, TheSettingsOpenedAtLaunchMakeWayForTheResult) {
    Enter();
    Launch({.now = DriverOptions().now + 6h + 5min});
    // Made before the settings are opened, so that it sees each window from then on.
    const WindowWatch watch(*driver);
    Play("press Settings; wait 5");
    EXPECT_THAT(watch.overlaps, testing::IsEmpty());
    // Without this, an absence of overlaps could just mean that the settings never opened.
    EXPECT_TRUE(watch.seen.contains("SettingsPanel"));
    EXPECT_TRUE(Shows("Race has ended!"));
    Play("press Back; advance; solve");
    EXPECT_EQ(Number("level"), StartLevel + 1);
}

TEST_F(Race, TheStandingsMakeWayForAChallengesTimeOut) {
    Enter();
    Play("press Challenges; wait 1; press Challenge1; wait 2.1; press CloseAd; wait 0.5; advance");
    ASSERT_TRUE(ChallengeManager::Instance()->IsChallengeMode);
    Play("press RaceGauge; wait 1");
    ASSERT_TRUE(IsUp("Standings"));
    const WindowWatch watch(*driver);
    Play(fmt::format("wait {}", ChallengeTimer::Instance()->timer + 4));
    EXPECT_THAT(watch.overlaps, testing::IsEmpty());
    EXPECT_TRUE(IsUp("ChallengeFailed"));
    EXPECT_FALSE(IsUp("Standings"));
    Play("press Decline; advance; solve");
    // The failed challenge leaves the main road where it was: one solve takes it from 13 to 14.
    EXPECT_EQ(Number("level"), StartLevel + 1);
}

TEST_F(Race, AResultARatingPromptAndAChallengeOfferThatAreDueTogetherTakeTurns) {
    // Stage by stage, so that the clear that unlocks the second challenge also asks for a rating.
    constexpr std::string_view StageByStage = R"({"use_level_system": false})";
    LaunchTuned(StageByStage, {.level = StartLevel - 1});
    FinishLevel();
    ASSERT_TRUE(Shows("New race started!"));
    Play("advance");
    // With a minute left, which runs out while the offer of bonus time waits after the clear.
    LaunchTuned(R"({"use_level_system": false, "bonus_time_interval": 1})",
                {.now = DriverOptions().now + 5h + 59min, .level = 20});
    FinishLevel();
    Play("wait 70; press StartBonusTime; wait 3");
    // The order is the rating prompt, the challenge offer, then the race's result. The checks for
    // what is absent matter as much, as each window must wait for the one before to close.
    EXPECT_TRUE(CanPress("Dismiss"));
    EXPECT_FALSE(CanPress("Decline"));
    EXPECT_FALSE(IsRaceShown());
    Play("press Dismiss; wait 1");
    EXPECT_TRUE(CanPress("Decline"));
    EXPECT_FALSE(IsRaceShown());
    Play("press Decline; wait 1");
    EXPECT_TRUE(Shows("Race has ended!"));
    Play("press Back; advance");
}

TEST_F(Race, RivalsFollowThePlayerAndTheClock) {
    Launch();
    Play("advance");
    const struct {
        float strength;
        int player;
        float time;
        int steps;
    } cases[] = {{1, 10, 1, 25},       {0, 10, 1, 0},  {0.5f, 10, 0, 5},
                 {0.5f, 10, 0.5f, 10}, {1, 24, 0, 21}, {0.5f, 0, 9, 12}};
    // At time 0 a rival of strength 0.5 has half of the player's 10 steps, and one of strength 0
    // has none even at time 1. The last case, at time 9, shows that a time far beyond 1 does not
    // carry a rival on without end.
    for (const auto& [strength, player, time, steps] : cases) {
        EXPECT_EQ(RacePanel::Instance().Race().GetNPCStageNum(strength, player, time), steps)
            << strength << " " << player;
    }
}

}  // namespace
}  // namespace Cordial
