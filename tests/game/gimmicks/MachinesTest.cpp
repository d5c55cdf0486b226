/*
 * Plays real stages through scripted drags, drops and waits, then compares the positions, parents
 * and game state of their machines. Machines opens a stage for each case and may switch off a prop
 * or put an extra one in the way; MovingProps needs no stage and builds its objects from JSON.
 * Exact comparisons are used where something must not move at all, and tolerances where it moves
 * over time.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/gimmicks/machines/Cannon.h"
#include "game/gimmicks/machines/MagnetBlock.h"
#include "game/gimmicks/props/MovingObject.h"
#include "game/stage/NoBatteryObject.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "support/GameTest.h"

namespace Cordial {
namespace {

class Machines : public GameTest {
protected:
    void Open(const std::string& stage) {
        Launch({.level = 1, .stage = stage});
        Play("advance");
    }

    static SceneObject& Stage() { return StageGenerator::Instance()->CurrentStageParent(); }
    static SceneObject& Prop(int index) {
        // The index is a place in the stage's own list; at() throws for a wrong one instead of
        // giving another prop.
        return StageGenerator::Instance()->CurrentStage->OtherObjects.at(index)->Owner();
    }
    static SceneObject& Part(std::string_view name) { return *Ref(Scene::Current().FindObject(name)); }
    static SceneObject& Put(const std::string& name, Vec3 position, float yaw = 0) {
        // Parented to the stage like its own props, which lets a test check that the arm gives an
        // object back to the same parent.
        return Instantiate(*Assets::Load<Template>("Templates/" + name), {&Stage(), position, Euler(0, yaw, 0)});
    }
};

TEST_F(Machines, ThePhoneCannotBeChargedWithoutThem) {
    // Each script is a way around the machine. The state has to be InGame still after a second, or
    // the stage could be won without it.
    for (const auto& [stage, shortCut] : {std::pair{"029-magnet-gate", "drag 0 0 via 2 4 2 -1 -5 -1.5"},
                                          {"035-grabbing-arm", "drag 0 0; drag 0 1"},
                                          {"049-helping-hand", "drag 0 0; drag 0 1 via -7 5 -7 -3"},
                                          {"049-helping-hand", "drag 1 1; wait 1; drag 0 0"},
                                          {"051-swing-gate", "drag 0 0 via 3.2 5 3.2 -4.5"}}) {
        Open(stage);
        Play(shortCut);
        Play("wait 1");
        EXPECT_EQ(Text("gameState"), "InGame") << stage;
    }
}

TEST_F(Machines, TheArmHandsItsCatchBackToTheStage) {
    for (const char* name : {"Props/IronBlock", "Powered/Toaster", "Powered/TreasureBox"}) {
        SCOPED_TRACE(name);
        Open("035-grabbing-arm");
        Prop(0).SetActive(false);
        const SceneObject& thing = Put(name, {3.5f, 0, 8});
        // 0.3 s is enough for the claws to hold the object but not for the arm to return, so the
        // parent is the head here and the stage again 2 s later.
        Play("drag 1 1; wait 0.3");
        EXPECT_EQ(thing.Parent(), &Part("Head"));
        Play("wait 2");
        EXPECT_EQ(thing.Parent(), &Stage());
        // It started at z 8, so it was pulled along and not just let go where it stood.
        EXPECT_LT(thing.Position().z, 3);
    }
}

TEST_F(Machines, TheArmStopsAtAWallWithItsClawsOpenAndClosesThemOnNothing) {
    Open("035-grabbing-arm");
    Prop(0).SetActive(false);
    SceneObject& wall = Put("Props/ShortWall", {3.5f, 0, 3});
    float reach = 0;
    // The forward vector has length 1, so its x cannot exceed this start value. Greater x means a
    // more open claw, and below 0 it is closed.
    float narrowest = 1;
    const Object watching;
    // The extremes must be caught on each tick, since the arm is back by the time the script ends.
    // Both variables are captured by reference and outlive watching, which is declared after them.
    driver->ticked.AddListener(watching, [&] {
        reach = std::max(reach, Part("Head").LocalPosition().z);
        narrowest = std::min(narrowest, Part("RightClaw").Forward().x);
    });
    Play("drag 1 1; wait 2");
    EXPECT_LT(reach, 6);
    EXPECT_GT(narrowest, 0.5f);

    wall.SetActive(false);
    // The extremes need no reset: the free arm goes further and closes more than before, so both
    // values are overtaken.
    Play("drag 1 1; wait 2");
    EXPECT_GT(reach, 9.5f);
    EXPECT_LT(narrowest, 0);
    // narrowest only remembers the closed moment; the claw itself has to be open again at the end.
    EXPECT_GT(Part("RightClaw").Forward().x, 0.5f);
}

TEST_F(Machines, TheArmKeepsAWalkingMouseForGood) {
    Open("035-grabbing-arm");
    Prop(0).SetActive(false);
    const SceneObject& body = Put("Mice/WalkMouse", {3.5f, 1.1f, 8}).Child(0);
    Play("drag 1 1; wait 2");
    const Vec3 held = body.Position();
    EXPECT_THAT(held, IsNear(Part("Head").Position(), 1.5f));
    // Power on again must not send out an arm that holds a mouse: the head stays at 2.6 and the
    // body does not move at all.
    Play("drag 1 1");
    EXPECT_NEAR(Part("Head").LocalPosition().z, 2.6f, 0.01f);
    EXPECT_EQ(body.Position(), held);
}

TEST_F(Machines, TheArmCatchesADrivingVacuum) {
    Open("035-grabbing-arm");
    Prop(0).SetActive(false);
    Play("drag 1 1");
    // The extra vacuum has no plug in this stage, so it is switched on directly, after the arm has
    // been set going.
    Put("Machines/Vacuum", {3.5f, 0, 8}).GetComponent<NoBatteryObject>()->OnConnected();
    Play("wait 3");
    EXPECT_EQ(Part("Robot").Parent(), &Part("Head"));
    EXPECT_THAT(Part("Robot").LocalPosition(), IsNear(Vec3(0, 0, 2.64f), 0.001f));
}

TEST_F(Machines, AVacuumLeftRunningOnAClearedStageDoesNotLoseTheNext) {
    Open("072-runaway-vacuum");
    // The vacuum is still running when the stage is solved. The five seconds in the next stage
    // give a late crash time to show.
    Play("solve; until gameState Ready; down 20 100; up; wait 5");
    EXPECT_EQ(Text("gameState"), "InGame");
}

TEST_F(Machines, TheVacuumDrivesOnUnpluggedAndNeverAgainAfterAHarmlessCrash) {
    Open("072-runaway-vacuum");
    Put("Props/ShortWall", {-4.5f, 0, -9});
    // The plug is pulled at once, and the robot still reaches the wall at z -9, stopping near
    // -6.4.
    Play("drag 0 0; drop 0 0 0; wait 3");
    const Vec3 stop = Part("Robot").Position();
    EXPECT_NEAR(stop.z, -6.4f, 0.5f);
    // Power after the crash must neither move the robot nor end the game.
    Play("drag 0 0; wait 2");
    EXPECT_THAT(Part("Robot").Position(), IsNear(stop, 0.1f));
    EXPECT_EQ(Text("gameState"), "InGame");
}

TEST_F(Machines, TheCarHaltsWithoutPowerAndGoesOnTheSameWay) {
    Open("051-swing-gate");
    Play("drag 1 1; drop 1 3.5 -8.5");
    const float halt = Part("Car").Position().x;
    Play("wait 1");
    // Equality is exact, because a car without power may not creep.
    EXPECT_EQ(Part("Car").Position().x, halt);
    Play("drag 1 1");
    // The difference is signed: a car that turned round on reconnection would give a negative
    // value.
    EXPECT_NEAR(Part("Car").Position().x - halt, 1.9f, 0.2f);
    Play("wait 8");
    EXPECT_THAT(Prop(1).Right(), IsNear(Axis::Forward, 0.01f)) << "the gate turns only once";
}

TEST_F(Machines, TheTurntableCarriesItsLoadAndResumesWhereItPaused) {
    Open("060-turntable");
    Play("drag 0 0; drop 0 -5 -8");
    const Vec3 paused = Part("Top").Forward();
    Play("wait 1");
    EXPECT_EQ(Part("Top").Forward(), paused);
    // The load's heading equals that of the top, so it was carried round and not left behind.
    EXPECT_THAT(Part("Body").Forward(), IsNear(paused, 0.001f));
    Play("drag 0 0");
    // Measured from the pause. A table that began again from its first heading would give a
    // different angle.
    EXPECT_NEAR(AngleBetween(paused, Part("Top").Forward()), 11, 1.5f);
}

TEST_F(Machines, TheCannonFiresOnceForEachConnection) {
    Open("024-cannon-fire");
    Prop(0).SetActive(false);
    Play("drag 0 0; wait 1; drag 0 0; wait 1");
    // Two connections with a second of power each: a cannon that kept firing while connected would
    // leave more than two bullets.
    EXPECT_EQ(Stage().GetComponentsInChildren<BaseBullet>().size(), 2U);
}

TEST_F(Machines, AWallShieldsABlockFromTheMagnetWhichOtherwiseDrawsItUpClose) {
    Open("029-magnet-gate");
    SceneObject& wall = Put("Props/ShortWall", {2, 0, -2});
    Play("drag 1 0; wait 1");
    // Exactly the start position, as a shielded block must feel no pull. The same magnet draws it
    // to about -4.7 once the wall is gone.
    EXPECT_EQ(Prop(1).Position().z, 1.5f);
    wall.SetActive(false);
    Play("wait 1");
    EXPECT_NEAR(Prop(1).Position().z, -4.7f, 0.2f);
}

TEST_F(Machines, PushedBlocksComeLooseInTurnAndFreezeAgain) {
    Open("049-helping-hand");
    Play("down 20 100; up; wait 0.5");
    EXPECT_FALSE(MagnetBlock::IsMovableBlock(Prop(0)));
    Play("drag 1 1; wait 0.2");
    EXPECT_TRUE(MagnetBlock::IsMovableBlock(Prop(1)));
    Play("wait 1; drop 1 3 -7; wait 3");
    EXPECT_LT(Prop(1).Position().x, -5.5f);
    // Takes away the pushing block; 1.5 s later the other one must be fixed again.
    Prop(1).SetActive(false);
    Play("wait 1.5");
    EXPECT_FALSE(MagnetBlock::IsMovableBlock(Prop(0)));
}

using MovingProps = EngineTest;

// The stage stands at z 50, so the local z of 3 has to show up as 53. A mover that mixed up the
// two spaces would leave its lane.
TEST_F(MovingProps, MoversKeepToTheirLaneOnAStageFarAhead) {
    SceneObject& stage = Build(R"({"position": [0, 0, 50], "children": [
        {"name": "Local", "position": [0, 0, 3], "MovableObject": {}},
        {"name": "World", "position": [0, 0, 3], "MovableObject": {"space": "World"}},
        {"name": "Lane", "ObjectMoveController": {}, "children": [{"name": "Prop", "position": [0, 0, 3], "StageObject": {}}]}]})");
    for (const float side : {5.0f, -5.0f}) {
        RunFor(1);
        EXPECT_THAT(stage.Find("Local")->Position(), IsNear(Vec3(side, 0, 53), 0.4f));
        EXPECT_THAT(stage.Find("World")->Position(), IsNear(Vec3(side, 0, 53), 0.4f));
    }
    RunFor(1);
    EXPECT_THAT(stage.Find("Lane/Prop")->Position(), IsNear(Vec3(-5, 0, 53), 0.4f));
}

TEST_F(MovingProps, CountedCyclesEndInTheFirstPoseButASpinNeverEnds) {
    // Shared by all three objects, which differ only in what happens when the two cycles are over.
    const std::string motion = R"("moveVec": [4, 0, 0], "posMotion": "linear_0to1", "times": 2)";
    SceneObject& counted = Build(R"({"MovingObject": {)" + motion + "}}");
    const Ref<SceneObject> doomed = Build(R"({"MovingObject": {"destroy": true, )" + motion + "}}");
    SceneObject& spun = Build(
        R"({"MovingObject": {"rotateMotion": "rotate", "rotateVec": [0, 1, 0], "interval": 30, )" + motion + "}}");
    RunFor(1.5f);
    // Each cycle takes 1 s, so 1.5 s is halfway through the second: half of 4 is 2.
    EXPECT_NEAR(counted.Position().x, 2, 0.1f);
    RunFor(1.5f);
    // The motion ends at 4, but a finished object goes back to where it began and switches its
    // component off.
    EXPECT_EQ(counted.Position(), Vec3());
    EXPECT_FALSE(counted.GetComponent<MovingObject>()->IsEnabled());
    EXPECT_FALSE(doomed);
    EXPECT_EQ(spun.Position(), Vec3());
    // The two cycles end after 2 s, yet the turn goes on: 3 s at 30 degrees a second make 90.
    EXPECT_NEAR(spun.EulerAngles().y, 90, 1);
}

TEST_F(MovingProps, AFollowerKeepsUpWithABodyThatIsHeldToItsTopSpeed) {
    SceneObject& pair = Build(R"({"children": [
        {"name": "Ball", "RigidBody": {"useGravity": false}, "SphereCollider": {}, "LimitVelocity": {}},
        {"name": "Follower", "rotation": [0, 90, 0], "SyncTransform": {"target": "Ball"}}]})");
    RigidBody& body = *pair.GetComponentInChildren<RigidBody>();
    // The second speed has length 50 and is cut to 10 with its direction kept, 30 and 40 becoming
    // 6 and 8. The first has length 5 and passes unchanged. Gravity is off so that it cannot alter
    // either.
    for (const auto& [given, kept] : {std::pair{Vec3(3, 0, 4), Vec3(3, 0, 4)}, {Vec3(30, 0, 40), Vec3(6, 0, 8)}}) {
        body.SetVelocity(given);
        Tick(10);
        EXPECT_THAT(body.Velocity(), IsNear(kept, 0.001f));
    }
    EXPECT_THAT(pair.Child(1).Position(), IsNear(body.Owner().Position(), 0.25f));
    // The follower was built facing sideways, so this shows that the rotation is copied too.
    EXPECT_THAT(pair.Child(1).Forward(), IsNear(Axis::Forward, 0.01f));
}

TEST_F(MovingProps, ARandomTransitionPicksPlacesByWeight) {
    Animator& animator =
        *Build(R"({"Animator": {"controller": {"parameters": {"random": 0}, "states": [{"name": "Idle"}]}},
        "RandomTransition": {"state": "Idle", "pairs": [{"index": 7, "確率": 1}, {"確率": 0}, {"確率": 3}]}})")
             .GetComponent<Animator>();
    std::array<int, 3> picks{};
    for (int draw = 0; draw < 400; ++draw) {
        animator.GetComponent<StateBehaviour>()->OnStateEnter(animator);
        // The parameter receives the place in the list, not the index field; the 7 of the first
        // pair would make at() throw.
        ++picks.at(animator.GetInteger("random"));
    }
    // The weights 1, 0 and 3 give the first place a quarter of 400 draws. 35 is about four
    // standard deviations.
    EXPECT_NEAR(picks[0], 100, 35);
    EXPECT_EQ(picks[1], 0);
}

}  // namespace
}  // namespace Cordial
