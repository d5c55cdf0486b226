/*
 * Drives the game with scripted commands and checks how the loop handles levels, remote values,
 * losses, clears, the tutorial, the camera and the debug panel. A test launches the game with its
 * options, moves it on with Play, then reads the singletons, the scene or the driver's answers.
 * Some tests call MyGameManager directly between two commands, so that a loss or a skip falls at a
 * chosen moment of play. The last test needs no game and lights a bare scene instead.
 */
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/TextField.h"
#include "framework/user/StageScoreManager.h"
#include "game/camera/EnvironmentSetting.h"
#include "game/loop/MyGameManager.h"
#include "game/skins/BackgroundReplicaSkin.h"
#include "game/stage/Plug.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "support/GameTest.h"

namespace Cordial {
namespace {

using RoverAvizuv::StageSystem::StageScoreManager;
using testing::HasSubstr;

class GameLoop : public GameTest {
protected:
    // These look the instance up at each call and keep nothing, because a test may launch the game
    // more than once.
    static MyGameManager& Game() { return *MyGameManager::Instance(); }
    static StageGenerator& Generator() { return *StageGenerator::Instance(); }
    static bool IsActive(std::string_view name) { return Scene::Current().FindObject(name) != nullptr; }

    /// Options for a pattern that has the first stage so many times.
    static DriverOptions WithStages(int count, int level = 1) {
        // The pack names one stage file count times, so the stages differ in position but not in
        // content. A test can then tell an effect of the level from one of the stage.
        const Json pack = Json::Object{{"Stages", Json::Array(count, "Stages/001-first-plug")}};
        const Json pattern = Json::Object{{"ID", "V1.9-A"}, {"Packs", Json::Array(1, pack)}};
        // The lambda holds its own copy of the pattern, as it runs at launch, after this function
        // has returned.
        return {.level = level,
                .prepare = [pattern] { Assets::Override("StagePatterns/Standard.json", pattern.Dump()); }};
    }
};

TEST_F(GameLoop, LevelsGoRoundWithoutTheOpeningStages) {
    Launch(WithStages(12));
    Play("advance");
    // Twelve stages fill indices 0 to 11. Past them, play repeats indices 4 to 11, a round of
    // eight: level 13 gives 4, level 20 gives 11 and level 21 gives 4 again. Levels below 1 give
    // index 0.
    for (const auto& [level, index] : {std::pair{-3, 0}, {1, 0}, {12, 11}, {13, 4}, {20, 11}, {21, 4}}) {
        EXPECT_EQ(Generator().GetDataIndex(level), index) << level;
    }
    // A readable entry replaces the index at its position: level 2 reads the second entry, 2. The
    // unreadable third entry, the empty fourth and the absent fifth fall back to the level less
    // one, so levels 3, 4 and 5 give 2, 3 and 4.
    Generator().StageTable = "0,2,x,";
    for (const auto& [level, index] : {std::pair{2, 2}, {3, 2}, {4, 3}, {5, 4}}) {
        EXPECT_EQ(Generator().GetDataIndex(level), index) << level;
    }
}

TEST_F(GameLoop, APatternOrTableThatCannotBePlayedNamesItsFile) {
    // Four stages are refused and five accepted: the repeated round leaves out the first four, so
    // a fifth is the least that gives it something to play.
    EXPECT_THAT([this] { Launch(WithStages(4)); },
                testing::ThrowsMessage<AssetError>(HasSubstr("StagePatterns/Standard.json")));
    Launch(WithStages(5));
    // Five stages end at index 4, so the entry 5 points past them. The table belongs to the scene,
    // hence the error names the scene's file and not the pattern's.
    Generator().StageTable = "0,5";
    EXPECT_THROW(Play("advance"), CommandError);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Scenes/Main.json")));
}

TEST_F(GameLoop, RemoteValuesReplaceTheScenesAndAFailedFetchKeepsThem) {
    // The file does not exist, so the fetch fails and the price from the scene stays.
    Launch({.game = {.remoteConfig = dataFolder.Location() / "Missing.json"}});
    Play("advance");
    log.TakeErrors();
    EXPECT_EQ(Game().SkinPrice, 1000);

    LaunchTuned(R"({"skin_price": 77, "stage_pattern_id": "Unknown"})");
    Play("until gameState Ready");
    // The game can be Ready before it is initialized, so the remote price is read only after a
    // level has been played. The unknown pattern is logged and does not stop play.
    EXPECT_FALSE(Game().IsInitialized);
    Play("advance; solve");
    EXPECT_EQ(Game().SkinPrice, 77);
    EXPECT_TRUE(log.Contains("not found stage pattern Unknown"));
}

TEST_F(GameLoop, WithoutTheLevelSystemEveryClearShowsTheClearScreen) {
    LaunchTuned(R"({"use_level_system": false})");
    Play("advance; solve; wait 4; press Next; advance");
    EXPECT_TRUE(Shows("level 2"));
    EXPECT_GE(Number("coins"), 15);
}

TEST_F(GameLoop, AClearWinsOverAGameOverInTheSameTick) {
    Launch();
    Play("advance; down 20 100; up");
    // Both calls come before the next tick, the loss first. The clear has to win although it was
    // raised second.
    Game().OnGameOver(Game());
    Game().StageSkip();
    Play("wait 0.1");
    EXPECT_EQ(Text("gameState"), "StageClear");
    EXPECT_FALSE(IsActive("PraiseWord")) << "a skip earns no praise";
}

TEST_F(GameLoop, ALossRaisedOnTheStageThatThePanLeavesSparesTheStageAhead) {
    Launch();
    Play("advance; solve");
    // Taken before the pan, while CurrentStage is still the solved stage. During the pan the loss
    // is raised in the name of this plug, and it must not count against the stage that comes into
    // view.
    const Ref<Plug> leftBehind = Generator().CurrentStage->PlugList.at(0);
    driver->WaitUntil([] { return Generator().IsPanning(); }, 5, "the pan");
    Game().OnGameOver(*leftBehind);
    Play("advance; down 20 100; up; wait 0.1");
    EXPECT_EQ(Text("gameState"), "InGame");

    // The counterpart: the same call with a plug of the current stage does end the game, so the
    // loss above was dropped because of its source.
    Game().OnGameOver(*Generator().CurrentStage->PlugList.at(0));
    Play("until gameState GameOver 1");
}

TEST_F(GameLoop, ALossRaisedAsThePanEndsSparesTheStageAheadToo) {
    /// Loses in the tick that ends the pan, as a robot vacuum may that met a wall late in it: the pan is over, but its
    /// stage stands until the end of the tick.
    class LateLoss : public Component {
    public:
        void LateUpdate() override {
            // The order of the two conditions matters: the flag is set only once the pan is over,
            // and the exchange then lets the loss through a single time.
            if (!Generator().IsPanning() && !std::exchange(*isRaised, true)) {
                Game().OnGameOver(*this);
            }
        }
        // Points to a flag in the test, because this component goes away with its plug and the
        // test reads the flag afterwards. It must be set before the first LateUpdate.
        bool* isRaised = nullptr;
    };

    Launch();
    Play("advance; solve");
    const Ref<Plug> leftBehind = Generator().CurrentStage->PlugList.at(0);
    driver->WaitUntil([] { return Generator().IsPanning(); }, 5, "the pan");
    bool isRaised = false;
    leftBehind->Owner().AddComponent<LateLoss>().isRaised = &isRaised;
    // The reference turns false when the plug is destroyed. The assertion after it shows that the
    // loss was raised before that, without which the rest would prove nothing.
    driver->WaitUntil([&] { return !leftBehind; }, 5, "the end of the stage left behind");
    ASSERT_TRUE(isRaised);
    Play("advance; down 20 100; up; wait 0.1");
    EXPECT_EQ(Text("gameState"), "InGame");
}

TEST_F(GameLoop, StartsFailuresAndClearsAreRecorded) {
    Launch();
    Play("advance; down 20 100; up");
    Game().OnGameOver(Game());
    Play("until gameState GameOver; advance; solve");
    EXPECT_TRUE(IsActive("PraiseWord"));
    const auto record = Present(StageScoreManager::Default().GetScoreSet(1), "the first stage's record");
    // One start ended in a loss and the next in a clear, which makes two plays and one clear.
    EXPECT_EQ(record.playCount, 2);
    EXPECT_EQ(record.clearCount, 1);
}

TEST_F(GameLoop, TheFloorsColourStepsWithTheDisplayedLevel) {
    Launch(WithStages(5));
    Play("advance");
    // With five stages, levels 5 and 21 both fall on the fifth one, yet their floors differ. The
    // colour therefore follows the level and not the stage.
    for (const auto& [level, color] : {std::pair{4, FloorColor::Blue}, {5, FloorColor::Pink}, {21, FloorColor::Blue}}) {
        Game().ChangeLevel(level);
        EXPECT_EQ(Scene::Current().FindObject("Ground")->GetComponent<Renderer>()->GetMaterial(),
                  Generator().BackgroundSkinInfo().GetMat(color));
    }
}

TEST_F(GameLoop, TheTutorialShowsUntilThePlugIsInAndOnlyInTheFirstRound) {
    Launch(WithStages(5));
    Play("advance; wait 0.5");
    EXPECT_TRUE(IsActive("Hand"));
    Play("drag 0 0");
    EXPECT_FALSE(IsActive("Hand"));

    // Level 6 of five stages belongs to the second round. The stage file is the same as at level
    // 1, so only the round can keep the hand away.
    Launch(WithStages(5, 6));
    Play("advance; wait 0.5");
    EXPECT_FALSE(IsActive("Hand"));
}

TEST_F(GameLoop, TheFieldOfViewFollowsTheScreensWidthUpToItsLimit) {
    // A stage that clears the interface without being framed wider.
    for (const auto& [width, height, degrees] :
         {std::tuple{768, 1024, 45.83f}, {450, 960, 73.33f}, {400, 960, 75.0f}}) {
        LaunchTuned(R"({"max_camera_fov": 75})", {.game = {.width = width, .height = height}, .stage = "073-dry-side"});
        Play("advance");
        EXPECT_NEAR(Camera::Main()->fieldOfView, degrees, 0.01f);
    }
}

TEST_F(GameLoop, OnlyADebugBuildHasThePanelThatJumpsToALevel) {
    Launch();
    Play("advance");
    EXPECT_THROW(Play("press OpenDebug"), CommandError);

    Launch({.prepare = [] { Runtime::Host().device.isDebugBuild = true; }});
    // The second pass leaves the field empty and still expects level 6: empty input keeps the
    // level that the first pass reached, so the order of the two matters.
    for (const char* typed : {"6", ""}) {
        Play("advance; press OpenDebug; wait 1");
        Scene::Current().FindComponent<TextField>()->SetValue(typed);
        Play("press CloseDebug; advance");
        EXPECT_EQ(Number("level"), 6);
    }
}

using EnvironmentPresets = EngineTest;

TEST_F(EnvironmentPresets, TheChosenOneLightsTheScene) {
    // Index 1 selects the second preset; the first is empty and would not turn the fog on.
    Build(
        R"({"tag": "GameController", "StageColorCoordinator": {"index": 1, "settings": [{}, {"FogEnable": true, "End": 90, "Density": 1}]}})");
    Tick();
    EXPECT_TRUE(Environment::Current().fog);
    EXPECT_EQ(Environment::Current().fogEnd, 90);
    // The preset's density of 1 is not carried over to the scene, unlike its fog switch and end.
    EXPECT_NE(Environment::Current().fogDensity, 1);
}

}  // namespace
}  // namespace Cordial
