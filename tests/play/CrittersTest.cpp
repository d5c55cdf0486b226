/*
 * Plays stages with mice, chests, a solar panel, a hand generator and a painted line, and checks
 * what each does to connections, coins and the game state. A test begins a named stage, acts on it
 * through scripted touches and waits, and reads the live components straight from the scene.
 * Several put in or destroy a prop in mid-play, so that a path or a line of sight changes at a
 * known moment.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/AssetError.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "game/gimmicks/mice/WalkMouse.h"
#include "game/gimmicks/power/SolarPanel.h"
#include "game/gimmicks/treasure/TreasureBox.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/UIManager.h"
#include "game/player/PlayerController.h"
#include "game/skins/SkinDataManager.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "support/GameTest.h"
#include "utility/input/LinePainter.h"
#include "utility/rendering/CustomLine.h"

namespace Cordial {
namespace {

class Critters : public GameTest {
protected:
    // Coins start at 0, so a later count is just what the stage has paid.
    void Begin(const std::string& stage) {
        Launch({.level = 1, .coins = 0, .stage = stage});
        Play("advance");
    }

    template <class T>
    static T& The() {
        // The scene must hold a T by now, since the result is dereferenced without a check here.
        return *Ref<T>(Scene::Current().FindComponent<T>());
    }

    static SceneObject& Put(std::string_view name, Vec3 position, float yaw = 0) {
        SceneObject& stage = StageGenerator::Instance()->CurrentStageParent();
        return Instantiate(*Assets::Load<Template>(name), {&stage, position, Euler(0, yaw, 0)});
    }

    /// The wall stands between the mouse and the way of the second cable.
    SceneObject& BeginWithAWallForCheese() {
        Begin("031-cheese-first");
        StageGenerator::Instance()->CurrentStage->OtherObjects.at(1)->Owner().Destroy();
        return Put("Templates/Props/ShortWall", {0.2f, 0, -1.5f}, 90);
    }

    // The flag can fall back to false, as when a mouse bites a cable that was connected.
    static bool IsDone(int index) { return StageGenerator::Instance()->CurrentStage->objects.at(index)->IsConnecting; }
};

TEST_F(Critters, AWallAheadHidesACableUntilItGoes) {
    SceneObject& wall = BeginWithAWallForCheese();
    Play("drag 1 1 via 4 -4; wait 3");
    EXPECT_TRUE(IsDone(1));
    // The cable has stayed connected for three seconds behind the wall. Losing it within a tenth
    // of a second now shows that the wall alone hid it.
    wall.Destroy();
    Play("wait 0.1");
    EXPECT_FALSE(IsDone(1));
    Play("until gameState GameOver 3");
}

TEST_F(Critters, AMouseGivesUpAfterTenSeconds) {
    SceneObject& wall = BeginWithAWallForCheese();
    Play("drag 1 1 via 4 -4; wait 10");
    // The way opens only after the ten seconds are over. The three seconds that follow leave time
    // for a bite, which must not come.
    wall.Destroy();
    Play("wait 3");
    EXPECT_TRUE(IsDone(1));
    EXPECT_EQ(Text("gameState"), "InGame");
}

TEST_F(Critters, ABiteOnASkippedStageDoesNotLoseTheNext) {
    // The delays run 0, 0.4 and so on up to 2.4, seven for each stage. Begin launches once for all
    // seven, as each skip brings up the stage that the next delay uses.
    for (const char* stage : {"022-watchful-mouse", "042-guarded-socket"}) {
        Begin(stage);
        // Some of these delays put the bite into the pan.
        for (float delay = 0; delay < 2.5f; delay += 0.4f) {
            SCOPED_TRACE(fmt::format("{} after {} s", stage, delay));
            // The skip comes in 20 seconds into a stage, so it has to be waited for before the
            // losing moves are played.
            Play("down 1 1; up; wait 21");
            for (const std::string& line : StageGenerator::Instance()->CurrentStage->blunder) {
                Play(line);
            }
            Play(fmt::format("wait {}; press Skip; wait 2.1; press CloseAd; wait 0.5; advance", delay));
            // This touch starts the next stage. If the bite from the skipped one still counted,
            // the state would not be InGame.
            Play("down 1 1; up; wait 0.1");
            ASSERT_EQ(Text("gameState"), "InGame");
        }
    }
}

TEST_F(Critters, AMouseLeftBehindThatFindsACableTakesNoPowerFromTheStageAhead) {
    SceneObject& wall = BeginWithAWallForCheese();
    // Looked up before the skip and kept, because a later search could find a mouse of the stage
    // ahead instead.
    const Ref<Mouse> mouse = The<Mouse>();
    Play("down 1 1; up; wait 21; drag 1 1 via 4 -4; drop 0 -40 8; until gameState GameOver");
    Play("press Skip; wait 2.1; press CloseAd");
    driver->WaitUntil([] { return StageGenerator::Instance()->IsPanning(); }, 5, "the pan");
    wall.Destroy();
    Play("wait 0.1");
    // Without this check the solve below could pass merely because the mouse never noticed a
    // cable.
    ASSERT_EQ(mouse->State(), MouseState::Hunting);
    Play("advance; solve");
}

TEST_F(Critters, AShotMouseLiesStillAndBitesNothing) {
    Begin("069-shut-the-door");
    SceneObject& mouse = The<WalkMouse>().mouseTransform();
    // The bullet appears two units above the mouse, so the hit does not depend on anything in the
    // stage firing it.
    Put("Templates/Machines/Bullet", mouse.Position() + Axis::Up * 2.0f);
    Play("wait 0.5");
    const Vec3 fallen = mouse.Position();
    Play("wait 6");
    EXPECT_EQ(mouse.GetComponent<Animator>()->StateName(), "Dead");
    EXPECT_EQ(mouse.Position(), fallen);
    Play("drag 0 0; until gameState StageClear");
}

TEST_F(Critters, AWalkingMouseWaitsAtAShutDoorAndGoesOnWhenItOpens) {
    Begin("069-shut-the-door");
    const SceneObject& mouse = The<WalkMouse>().mouseTransform();
    Play("drop 1 6.5 -1; wait 10");
    const Vec3 waiting = mouse.Position();
    // Taken while the mouse stands still. The dot product below then measures movement along this
    // heading alone, so a step sideways or back would not pass for going on.
    const Vec3 heading = mouse.Forward();
    Play("wait 1");
    EXPECT_EQ(mouse.Position(), waiting);
    Play("drag 1 1; wait 0.5");
    EXPECT_GT(glm::dot(mouse.Position() - waiting, heading), 1);
}

TEST_F(Critters, AChestPaysOnce) {
    Begin("016-treasure-chest");
    MyGameManager::Instance()->IsAvailablePuzzle = false;
    Play("drag 0 0");
    EXPECT_FALSE(IsDone(0));
    // Pulling the plug out and putting it back connects the chest a second time, yet the coins
    // must stay at 100 and not reach 200.
    Play("wait 3; drop 0 -5 -2; drag 0 0; wait 3");
    EXPECT_TRUE(IsDone(0));
    EXPECT_EQ(Number("coins"), 100);
}

TEST_F(Critters, AChestGivesAPieceInPlaceOfCoinsAndItsListenerGoesWithIt) {
    Begin("016-treasure-chest");
    MyGameManager::Instance()->IsAvailablePuzzle = true;
    auto& rewardWindow = UIManager::Instance()->showPhoneSkinWindowEvent;
    // The retry comes while the chest still listens for the reward window. A listener that
    // outlived it would answer for a chest of the attempt before.
    Play("drag 0 0; wait 1; press Retry; advance");
    EXPECT_FALSE(rewardWindow.HasListeners());

    Play("drag 0 0; wait 1");
    EXPECT_TRUE(IsDone(0));
    EXPECT_TRUE(The<PlayerController>().GotPuzzle);
    // The piece is the child added last, hence the back of the list.
    const SceneObject& piece = *The<TreasureBox>().Owner().Children().back();
    // Raising the event by hand takes the place of the window, and the listener must be gone after
    // this one call.
    rewardWindow.Invoke();
    EXPECT_FALSE(rewardWindow.HasListeners());
    Play("wait 2");
    EXPECT_NEAR(glm::distance(piece.Position(), Camera::Main()->Owner().Position()), 18, 0.01f);
    EXPECT_FALSE(piece.IsActive());
    EXPECT_EQ(Number("coins"), 0);
}

TEST_F(Critters, APieceWithoutItsSpinningPartIsRejected) {
    Begin("016-treasure-chest");
    StageGenerator& generator = *StageGenerator::Instance();
    // Swapped in before OnBuilt runs, so the unfit template is rejected while the stage is set up
    // and not when the chest opens.
    generator.PuzzlePrefab = Assets::Load<Template>("Templates/Props/Coin");
    EXPECT_THROW(generator.OnBuilt(), AssetError);
}

TEST_F(Critters, ASkinChestGivesALockedSkinOrElseCoins) {
    for (const bool hasLockedSkin : {true, false}) {
        Begin("020-royal-chest");
        std::vector<SkinInfo>& skins = Wicker::SkinDataManager::Instance().GetTable(SkinGroup::Phone)->skinList;
        // Cut to one skin, the table has none left to give, and the chest falls back on 100 coins.
        // The skin with id 900 is then the only one it can choose.
        skins.resize(1);
        if (hasLockedSkin) {
            skins.push_back({.id = 900, .skins = skins.front().skins});
        }
        Play("drag 0 2; wait 1.3");
        EXPECT_FALSE(IsDone(0));
        Play("wait 3");
        EXPECT_TRUE(IsDone(0));
        // Compares addresses, as the manager points into this very list. The list must not grow
        // once the chest has chosen, or the pointer would dangle.
        EXPECT_EQ(MyGameManager::Instance()->skinInfoInGetStage, hasLockedSkin ? &skins.back() : nullptr);
        EXPECT_EQ(Number("coins"), hasLockedSkin ? 0 : 100);
    }
}

TEST_F(Critters, APanelLosesPowerShortlyAfterItsBeamIsCut) {
    Begin("047-laser-and-mirror");
    const SolarPanel& panel = The<SolarPanel>();
    Play("drag 0 0");
    driver->WaitUntil([&] { return panel.IsConnectingPath; }, 2, "the beam");
    SceneObject& wall = Put("Templates/Props/ShortWall", {-5.5f, 0, 4});
    // The panel is still powered 0.1 seconds after the cut and dark after 0.25 in all, so its
    // delay lies between the two.
    Play("wait 0.1");
    EXPECT_TRUE(panel.IsConnectingPath);
    Play("wait 0.15");
    EXPECT_FALSE(panel.IsConnectingPath);
    wall.Destroy();
    Play("until gameState StageClear 2");
}

TEST_F(Critters, AGeneratorNeedsATouchThatBeginsOnItAndPowersOnlyOnce) {
    Begin("053-hand-generator");
    // The down and move commands take screen pixels while hold takes stage coordinates, so the
    // crank's place is projected for the slide onto it.
    const Vec3 crank = Camera::Main()->WorldToScreenPoint({3.5f, 0, -4});
    Play(fmt::format("drag 0 0; down 20 100; move {} {}; wait 2; up", crank.x, crank.y));
    EXPECT_FALSE(IsDone(0));
    // The plug is pulled out and put back after a short crank. Two more seconds of cranking must
    // not connect it, as the generator has already powered once.
    Play("hold 3.5 -4 0.15; drop 0 -2 1; drag 0 0; hold 3.5 -4 2");
    EXPECT_FALSE(IsDone(0));

    Play("press Retry; advance; hold 3.5 -4 1; drag 0 0; wait 2");
    EXPECT_FALSE(IsDone(0)) << "earlier cranking counts, but does not power by itself";
    // One second was cranked before the plug went in, so a touch of 0.02 seconds is enough to
    // finish.
    Play("hold 3.5 -4 0.02; until gameState StageClear 2");
}

TEST_F(Critters, APaintedLineSkipsSmallMovesAndLosesItsOldestPoints) {
    Begin("001-first-plug");
    // A limit of 3 is short enough for the stroke below to exceed, which forces old points out.
    const auto source = Assets::Make<Template>(
        Json::Parse(R"({"LineRenderer": {}, "CustomLine": {}, "LinePainter": {"maxLineLength": 3}})"));
    const auto& painter = Instantiate<QuarryUtilities::LinePainter>(*source);
    Play("wait 0.1; down 20 100; move 20 100; move 21 100; move 22 100");
    // Moves of 0, 1 and 2 pixels from the touch add nothing to its first point.
    ASSERT_EQ(painter.Line->PointCount(), 1);
    const Vec3 first = painter.Line->FirstPoint();
    for (int x = 50; x < 500; x += 30) {
        Play(fmt::format("move {} 100", x));
    }
    // The lower bound matters too: trimming takes off the excess and does not start the line
    // afresh.
    EXPECT_THAT(painter.Line->Length(), testing::AllOf(testing::Gt(2), testing::Le(3)));
    EXPECT_NE(painter.Line->FirstPoint(), first);
    EXPECT_EQ(painter.GetComponent<LineRenderer>()->points, painter.Line->GetPoints());
}

}  // namespace
}  // namespace Cordial
