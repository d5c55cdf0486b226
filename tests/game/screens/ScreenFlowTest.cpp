/*
 * Plays through the screens around a level: the cover, the clear with its coins and points, the
 * skip, and the restart and retry buttons. Launch starts a new game from a level, saved points and
 * an optional remote configuration. Do then sends commands that must succeed, while Offers and
 * Named read what the screens show.
 */
#include "drive/Driver.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Text.h"
#include "game/loop/MyGameManager.h"
#include "support/GameTest.h"
#include "utility/coins/MyUserDataManager.h"

#include <fstream>

namespace Cordial {
namespace {

/// The screens in the shipped scene, reached through the driver.
class ScreenFlowTest : public testing::Test {
protected:
    void Launch(int level, int savedPoints = 0, std::string_view remoteConfig = {}) {
        DriverOptions options;
        options.level = level;
        // Captured by value, since the options are moved into the driver and outlive this call's
        // locals.
        options.prepare = [=] { Preferences::Current().SetInt("StageClearPoint", savedPoints); };
        if (!remoteConfig.empty()) {
            options.game.remoteConfig = folder.Location() / "Remote.json";
            std::ofstream(options.game.remoteConfig) << remoteConfig;
        }
        // The old driver is destroyed before the new one is built, so two games never exist side
        // by side.
        driver.reset();
        driver.emplace(std::move(options));
    }

    void Do(std::string_view line) {
        // A failed command is reported with its line and answer, and the test goes on.
        const Json answer = driver->Execute(line);
        EXPECT_TRUE(answer["ok"].AsBool()) << line << ": " << answer.Dump();
    }

    bool Offers(std::string_view button) const {
        const Json state = driver->State();
        return std::ranges::any_of(state["buttons"].AsArray(),
                                   [&](const Json& b) { return b["name"].AsString() == button; });
    }

    void TapStage() {
        driver->Down({20, 20});
        driver->Up();
    }

    // Searches inactive objects too; a test can thus ask whether a hidden one is active.
    static SceneObject& Named(std::string_view name) { return *Ref(Scene::Current().FindObject(name, Search::All)); }
    static int SavedPoints() { return Preferences::Current().GetInt("StageClearPoint"); }
    static int Coins() { return QuarryUtilities::MyUserDataManager::Instance()->CurrentCoinNum(); }

    // Members are destroyed in reverse order: the driver goes first, while the log and the folder
    // with the configuration are still there.
    LogRecord log;
    Platform::TemporaryFolder folder;
    Later<Driver> driver;
};

TEST_F(ScreenFlowTest, AnEarlyTouchTakesTheCoverDownWhateverTheSkinButtonType) {
    Launch(5, 0, R"({"skin_button_type": 99, "conversion_value_type": "None"})");
    Do("wait 0.1");
    Do("press Accept");
    Do("until gameState Ready");
    // The game is Ready although the cover is still up. The tap must both start the level and
    // remove the cover, even with a button type of 99.
    ASSERT_TRUE(Named("Cover").IsActive());
    TapStage();
    Do("until gameState InGame");
    EXPECT_FALSE(Named("Cover").IsActive());
}

TEST_F(ScreenFlowTest, AClearedLevelPaysItsCoinsAndPoints) {
    // From 30, the points would fill the gauge only if they were counted twice.
    for (const auto& [before, after] : {std::pair(30, 81), {60, 0}}) {
        SCOPED_TRACE(before);
        Launch(4, before, ShippedRemoteConfigWith(R"({"display_normal_rulet": false})"));
        Do("advance");
        Do("solve");
        if (after == 0) {
            driver->WaitUntil([&] { return Offers("Decline"); }, 15, "the roulette");
            Do("press Decline");
        }
        driver->WaitUntil([&] { return Offers("Next"); }, 10, "the next button");
        EXPECT_EQ(SavedPoints(), after);
        // Credited with the clear; the choice only shows them.
        const int coins = Coins();
        // The range holds for the second launch as well, so no coins are carried over from the
        // first.
        EXPECT_THAT(coins, testing::AllOf(testing::Ge(45), testing::Le(59)));
        Do("press Next");
        Do("until gameState Ready");
        EXPECT_EQ(Coins(), coins);
        // The reward is all the player owns here, which is why the amount shown equals the
        // balance.
        EXPECT_EQ(Named("Amount").GetComponent<Text>()->text, "+" + std::to_string(Coins()));

        driver->Wait(2);
        TapStage();
        Do("until gameState InGame");
    }
}

TEST_F(ScreenFlowTest, ASkippedLevelPaysNothingAndGoesOnByItself) {
    Launch(4);
    Do("advance");
    TapStage();
    MyGameManager::Instance()->StageSkip();
    Do("until gameState StageClear");
    // Ready has to come without a press of Next.
    Do("until gameState Ready");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(SavedPoints(), 0);
}

TEST_F(ScreenFlowTest, RestartAndRetryBringTheSameStageBack) {
    Launch(3);
    for (const std::string button : {"Restart", "Retry"}) {
        Do("advance");
        TapStage();
        // A loss brings up Restart, while Retry is offered during play. Both passes share one
        // launch, so the second begins on the stage that the first brought back.
        if (button == "Restart") {
            MyGameManager::Instance()->OnGameOver(*MyGameManager::Instance());
        }
        driver->Wait(1);
        EXPECT_EQ(Offers("Retry"), button == "Retry");
        Do("press " + button);
        Do("until gameState Ready");
        EXPECT_EQ(MyGameManager::Instance()->CurrentLevel(), 3);
    }
}

}  // namespace
}  // namespace Cordial
