/*
 * Plays the stages in their order as a scripted player would, and checks the state that the driver
 * reports after each stretch. A test launches the game, sends it steps as text, and reads back the
 * level, stage, coins or sockets. A second launch within a test goes on from the saves of the
 * first unless its options set a level or coins, so the order of launches matters.
 */
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "support/GameTest.h"

namespace Cordial {
namespace {

using MainRoad = GameTest;

/// Carries the first plug past the side of the screen and leaves it there.
constexpr const char* LoseAPlug = "drop 0 -40 8; until gameState GameOver";

TEST_F(MainRoad, TwoLevelsArePlayedThroughAndTheNextLaunchGoesOn) {
    Launch();
    Play("advance");
    EXPECT_TRUE(Shows("level 1"));
    Play("solve; advance; solve; advance; solve; advance");
    // The first three stages pay nothing; the coins of a level come with the fourth, which ends
    // it.
    EXPECT_EQ(Number("coins"), 0);
    Play("solve; wait 10");
    EXPECT_EQ(Text("gameState"), "StageClear") << "the clear screen waits for the player";
    Play("press Next; advance");
    EXPECT_TRUE(Shows("level 2"));
    EXPECT_THAT(Number("coins"), testing::AllOf(testing::Ge(45), testing::Le(59)));

    Play("solve; advance; solve; advance; solve; advance; solve; advance");
    const auto coins = Number("coins");
    const std::string stage = Text("stage");
    Launch();
    Play("advance");
    // The state's number rises with each stage, 1 + 4 + 4 = 9, while the screen counts levels of
    // four stages and so shows 3.
    EXPECT_EQ(Number("level"), 9);
    EXPECT_EQ(Text("stage"), stage);
    EXPECT_TRUE(Shows("level 3"));
    EXPECT_TRUE(Shows(std::to_string(coins)));
}

TEST_F(MainRoad, APlayerWhoDragsAsTheHintShowsPlugsIn) {
    Launch();
    Play("advance");
    const Ref<SceneObject> hand = Scene::Current().FindObject("Hand", Search::All);
    ASSERT_TRUE(hand);
    driver->WaitUntil([&] { return hand->IsActiveInHierarchy(); }, 5, "the hint");
    const Vec2 first = hand->Position();
    Vec2 last = first;
    // Follows the hand until it hides, so that `last` keeps the place where it was last seen. Each
    // turn must let the game run on, or the hand would never hide.
    while (hand->IsActiveInHierarchy()) {
        last = hand->Position();
        driver->Wait(0);
    }
    driver->Down(first);
    // Divided as a float: step 5 is a quarter of the way, where whole numbers would stay at 0
    // until step 20.
    for (int step = 1; step <= 20; ++step) {
        driver->Move(Lerp(first, last, step / 20.0f));
    }
    driver->Wait(0.5f);
    driver->Up();
    Play("until gameState StageClear 3");
}

TEST_F(MainRoad, RetryBuildsTheStageAfreshAndLeavesNothingBehind) {
    Launch({.level = 2});
    Play("advance");
    const Json fresh = driver->State();
    Play("drag 0 0; wait 1; press Retry; advance; wait 2");
    // Counted after the first retry and compared after a second, so that anything a retry leaves
    // behind shows as a higher count.
    const auto objects = Number("objects");
    EXPECT_EQ(driver->State()["powered"], fresh["powered"]);
    EXPECT_EQ(driver->State()["sockets"], fresh["sockets"]);
    EXPECT_EQ(Number("level"), 2);

    Play("drag 0 0; wait 1; press Retry; advance; wait 2");
    EXPECT_EQ(Number("objects"), objects);
    Play("solve");
}

TEST_F(MainRoad, APlugOutOfViewLosesTheStageAndRestartOffersItAgain) {
    Launch();
    Play("advance");
    Play(LoseAPlug);
    Play("wait 5");
    EXPECT_EQ(Text("gameState"), "GameOver");
    Play("press Restart; until gameState Ready 1; advance");
    EXPECT_EQ(Number("level"), 1);
    Play("solve");
}

TEST_F(MainRoad, ATouchAsThePanBeginsDoesNotLoseTheStage) {
    Launch();
    Play("advance; solve; until gameState Ready; down 20 100; up; wait 3");
    EXPECT_EQ(Text("gameState"), "InGame");
    Play("solve");
}

TEST_F(MainRoad, RetryDuringThePanLeavesTheStageWhereTheCameraLooks) {
    Launch();
    Play("advance; solve; advance");
    const Json afterWholePan = driver->State()["sockets"];

    // Level 1 is set again, as the launch before has already saved its progress to the next stage.
    Launch({.level = 1});
    Play("advance; solve; until gameState Ready; down 20 100; up; wait 0.3");
    // Were the pan over by now, the retry would not interrupt it and the comparison would prove
    // nothing.
    ASSERT_TRUE(StageGenerator::Instance()->IsPanning());
    Play("press Retry; wait 2; advance");
    EXPECT_EQ(driver->State()["sockets"], afterWholePan);
    Play("solve");
}

TEST_F(MainRoad, AnEarlyTouchAndRetryStillUncoverTheStage) {
    Launch();
    Play("wait 0.1; press Accept; until gameState Ready; down 20 100; up; wait 0.3; press Retry; advance; solve");
}

TEST_F(MainRoad, ExtremeSavesArePlayed) {
    constexpr int Most = std::numeric_limits<int>::max();
    Launch({.level = Most});
    Play("advance; solve; advance");
    // One more would pass the range of int, so the clear leaves the level where it is.
    EXPECT_EQ(Number("level"), Most);

    Launch({.level = std::numeric_limits<int>::min()});
    Play("advance");
    EXPECT_EQ(Text("stage"), "001-first-plug");

    // Level 4 ends a level and so pays, with room for one more coin: the sum stops at the maximum
    // instead of wrapping.
    Launch({.level = 4, .coins = Most - 1});
    Play("advance; solve; advance");
    EXPECT_EQ(Number("coins"), Most);
}

TEST_F(MainRoad, TheCounterShowsCoinsTakenOnAStageAndKeepsThemThroughALossAndASkip) {
    constexpr const char* CoinStage = "064-clear-the-lane";
    const auto counter = [this] { return driver->State()["texts"].AsArray().back().AsString(); };
    Launch({.level = 64, .coins = 0});
    Play("advance");
    ASSERT_EQ(Text("stage"), CoinStage);
    EXPECT_EQ(counter(), "0");
    Play("solve");
    // The level's coins, 65 to 83 on a coin stage, are credited with the clear and shown once the player has chosen.
    EXPECT_THAT(Number("coins") - 40, testing::AllOf(testing::Ge(65), testing::Le(83)));
    // The counter holds only the 40 coins taken on the stage, though the level's own are already
    // in the saved number.
    EXPECT_EQ(counter(), "40");

    Launch({.level = 64, .coins = 0});
    // The 10 coins taken before the loss stay, both in the number and on the counter, through the
    // skip to another stage.
    Play("advance; blunder");
    EXPECT_EQ(Number("coins"), 10);
    EXPECT_EQ(counter(), "10");
    driver->WaitUntil([this] { return CanPress("Skip"); }, 5, "Skip");
    Play("press Skip; wait 2.5; press CloseAd; until gameState Ready 15");
    EXPECT_NE(Text("stage"), CoinStage);
    EXPECT_EQ(counter(), "10");
}

TEST_F(MainRoad, TheWidestStageFitsEveryShapeOfScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
        Launch({.game = {.width = width, .height = height}, .level = 4});
        Play("advance");
        const Json plugs = driver->State()["plugs"];
        for (const Json& plug : plugs.AsArray()) {
            // As a share of the width, so that one bound serves each shape: 0.1 to 0.9, which is
            // 54 to 486 on a screen 540 wide.
            const double across = plug["at"].AsArray()[0].AsNumber() / width;
            EXPECT_NEAR(across, 0.5, 0.4) << width << "x" << height;
        }
        Play("solve");
    }
}

}  // namespace
}  // namespace Cordial
