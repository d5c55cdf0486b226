#include "engine/assets/Preferences.h"
#include "engine/ui/UiSystem.h"
#include "game/bonus/BonusTimeManager.h"
#include "game/challenge/ChallengeData.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengeTimer.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "support/GameTest.h"
#include "support/JournalReader.h"

namespace Cordial {
namespace {

constexpr const char* WatchVideo = "wait 2.1; press CloseAd; wait 0.5";

using BonusTime = GameTest;

TEST_F(BonusTime, IsOfferedAfterItsIntervalTriplesTheCoinsStandsStillDuringAnAdAndEnds) {
    // Stage by stage, so that each clear has its screen and the point gauge, which puts the offer off, stays unfilled.
    LaunchTuned(R"({"use_level_system": false, "bonus_time_interval": 30, "bonus_time_length": 60})");
    Play("advance; solve; wait 4; press Next; wait 3");
    EXPECT_FALSE(CanPress("StartBonusTime"));
    Play("advance; wait 30; solve; wait 4; press Next; wait 3; press StartBonusTime; wait 0.5");
    EXPECT_TRUE(Shows("0:59"));

    const auto before = Number("coins");
    Play("advance; solve; wait 4");
    const Json card = driver->State()["texts"];
    Play("press GetCoin; wait 0.5; press CloseAd; wait 0.5; press Next; advance");
    const auto paid = Number("coins") - before;
    EXPECT_THAT(card.AsArray(), testing::Contains(Json(fmt::format("+{}", paid))));
    EXPECT_THAT(card.AsArray(), testing::Contains(Json(fmt::format("+{}", paid / 3 * 10)))) << "the video's ten times";

    Play("solve; wait 8; press GetCoin; wait 70; press CloseAd; advance");
    EXPECT_TRUE(BonusTimeManager::Instance()->IsBonusTime());
    Play("wait 50");
    EXPECT_FALSE(BonusTimeManager::Instance()->IsBonusTime());
    EXPECT_FALSE(BonusTimeManager::Instance()->CanStart());
    std::vector<std::string> events = Heard(dataFolder, "app");
    std::erase_if(events, [](const std::string& event) { return !event.ends_with("TripleTime"); });
    EXPECT_THAT(events, testing::ElementsAre("OnStartTripleTime", "OnEndTripleTime"));
}

class Challenge : public GameTest {
protected:
    void Open(std::string_view tuning = "{}") {
        LaunchTuned(tuning, {.level = 9});
        Play("advance; wait 3; press Challenges; wait 1");
    }

    void Begin() { Play(fmt::format("press Challenge1; {}", WatchVideo)); }
    void ClearFourStages() { Play("advance; solve; advance; solve; advance; solve; advance; solve; wait 4"); }
    void RunOutOfTime() { Play(fmt::format("advance; wait {}", ChallengeTimer::Instance()->timer + 4)); }
    static ChallengeData& First() { return *ChallengeManager::Instance()->ChallengeDataList.at(0); }
    std::vector<std::string> ChallengeEvents() const {
        std::vector<std::string> events = Heard(dataFolder, "app");
        std::erase_if(events, [](const std::string& event) { return !event.ends_with(R"(Challenge {"ID":"1"})"); });
        return events;
    }
};

TEST_F(Challenge, IsOfferedByTheLevelThatUnlocksItAndNeedsTheWholeVideo) {
    Launch({.level = 8});
    Play("advance; solve; wait 6; press Next; wait 5");
    if (CanPress("CloseAd")) {
        Play("press CloseAd; wait 1");
    }
    Play("press StartChallenge; wait 0.5; press CloseAd; advance");
    EXPECT_FALSE(ChallengeManager::Instance()->IsChallengeMode);

    Play("wait 1; press Challenges; wait 1");
    EXPECT_TRUE(CanPress("Challenge1"));
    EXPECT_FALSE(CanPress("Challenge2"));
    EXPECT_TRUE(Shows("Reach Level 6"));
}

TEST_F(Challenge, PaysOnceKeepsTheBestTimeAndLeavesTheLevelAlone) {
    for (const char* tuning : {R"({"use_level_system": true})", R"({"use_level_system": false})"}) {
        SCOPED_TRACE(tuning);
        driver.reset();
        Platform::Files().Remove(dataFolder.Location());
        std::filesystem::create_directory(dataFolder.Location());
        Open(tuning);
        const std::string stage = Text("stage");
        Begin();
        EXPECT_EQ(Text("stage"), First().stageData[0]->ShortName());
        ClearFourStages();
        Play("press Collect; advance");
        EXPECT_EQ(Text("stage"), stage);
        const float best = First().BestTime().GetValue();
        EXPECT_GT(best, 0);

        LaunchTuned(tuning);
        Play("advance; wait 3; press Challenges; wait 1");
        EXPECT_FALSE(ChallengeManager::Instance()->HasNotPlayChallenge());
        Begin();
        Play("advance; wait 3");
        ClearFourStages();
        Play("press Collect; advance");
        EXPECT_EQ(First().BestTime().GetValue(), best);
        EXPECT_EQ(Number("coins"), First().RewardCoinNum);
        EXPECT_EQ(Number("level"), 9);
        const auto started = R"(OnStartChallenge {"ID":"1"})";
        const auto cleared = R"(OnClearChallenge {"ID":"1"})";
        EXPECT_THAT(ChallengeEvents(), testing::ElementsAre(started, cleared, started, cleared));
    }
}

TEST_F(Challenge, AVideoBuysTimeOnTheSameStageAndOneCutShortAsksAgain) {
    Open();
    Begin();
    Play("advance; solve");
    RunOutOfTime();
    EXPECT_THAT(ChallengeEvents(),
                testing::ElementsAre(R"(OnStartChallenge {"ID":"1"})", R"(OnFailedChallenge {"ID":"1"})"));
    Play("press AddTime; wait 0.5; press CloseAd; wait 7");
    Play(fmt::format("press AddTime; wait 20; {}", WatchVideo));
    EXPECT_NEAR(ChallengeTimer::Instance()->timer, First().ExtraTime, 1);
    EXPECT_EQ(Text("stage"), First().stageData[1]->ShortName());

    Play("advance; solve; advance");
    EXPECT_EQ(Text("stage"), First().stageData[2]->ShortName());
    EXPECT_EQ(Number("level"), 9);
}

TEST_F(Challenge, TheClockStandsStillDuringAnAd) {
    Open();
    Begin();
    Play("advance; down 20 500; up; wait 22; press Skip");
    const float left = ChallengeTimer::Instance()->timer;
    Play(fmt::format("wait 100; {}", WatchVideo));
    EXPECT_THAT(left - ChallengeTimer::Instance()->timer, testing::AllOf(testing::Gt(0), testing::Lt(1)));
}

TEST_F(Challenge, TheSettingsMakeWayForTheTimeOut) {
    Open();
    Begin();
    Play("advance; press Settings; wait 0.5");
    ASSERT_TRUE(IsUp("SettingsPanel"));
    const WindowWatch watch(*driver);
    Play(fmt::format("wait {}", ChallengeTimer::Instance()->timer + 4));
    EXPECT_THAT(watch.overlaps, testing::IsEmpty());
    EXPECT_TRUE(IsUp("ChallengeFailed"));
    EXPECT_FALSE(IsUp("SettingsPanel"));
    Play("press Decline; advance; solve");
    EXPECT_EQ(Number("level"), 10);
}

TEST_F(Challenge, AStageThatClearsBehindTheTimeOutCountsForNothing) {
    Open(R"({"challenge_start_by_reward": false})");
    const std::string stage = Text("stage");
    Play("press Challenge1; advance");
    ASSERT_TRUE(ChallengeManager::Instance()->IsChallengeMode);
    // The time runs out in the very tick in which the last device is done.
    const Object watching;
    driver->ticked.AddListener(watching, [] {
        if (ChallengeManager::Instance()->IsChallengeMode && First().stageData[0]->IsClear()) {
            ChallengeTimer::Instance()->timer = 0;
        }
    });
    for (const std::string& line : First().stageData[0]->solution) {
        Play(line);
    }
    Play("wait 10; press Decline; advance");
    EXPECT_EQ(Number("level"), 9);
    EXPECT_EQ(Number("coins"), 0);
    EXPECT_EQ(Text("stage"), stage);
    EXPECT_TRUE(ChallengeManager::Instance()->HasNotPlayChallenge());
}

using Windows = GameTest;

TEST_F(Windows, TheSettingsTappedAroundAClearNeverStandWithTheWindowsThatFollow) {
    const struct {
        std::string_view what;
        int level;
        std::string stage;        ///< Played at every level, if any.
        std::string_view window;  ///< One of those that follow the clear.
        std::string_view goOn;    ///< Before the driver's advance.
    } cases[] = {
        {"the chest's skin window", 1, "020-royal-chest", "ChestSkinGet", ""},
        {"the clear panel and the free wheel", 4, "", "Roulette", "press Spin; wait 7; "},
    };
    for (const auto& test : cases) {
        const auto reachClear = [&] {
            DriverOptions options;
            options.level = test.level;
            options.stage = test.stage;
            options.prepare = [] { Preferences::Current().SetInt("StageClearPoint", 99); };
            Launch(std::move(options));
            Play("advance");
            const Vec2 gear = Present(UiSystem::Current().Stack().PressPoint("Settings"));
            for (const std::string& line : StageGenerator::Instance()->CurrentStage->solution) {
                Play(line);
            }
            return gear;
        };
        // The ticks from the last move of the solution to the clear, while the phones charge.
        reachClear();
        int charging = 0;
        while (Text("gameState") != "StageClear") {
            Play("wait 0");
            ++charging;
        }
        // From a tap that opens the settings just before the clear, to taps in the first ticks after it.
        for (int after = -2; after <= 5; ++after) {
            SCOPED_TRACE(fmt::format("{}, the gear tapped {} ticks after the clear", test.what, after));
            const Vec2 gear = reachClear();
            for (int wait = 1; wait < charging + after; ++wait) {  // The tap goes down in the tick after these.
                Play("wait 0");
            }
            const WindowWatch watch(*driver);
            finger.Tap(gear);
            Play("wait 8");
            EXPECT_THAT(watch.overlaps, testing::IsEmpty());
            EXPECT_TRUE(watch.seen.contains(std::string(test.window)));
            const std::int64_t level = Number("level");
            Play(fmt::format("{}advance; solve", test.goOn));
            EXPECT_EQ(Number("level"), level + 1);
        }
    }
}

}  // namespace
}  // namespace Cordial
