/*
 * Checks how household appliances react to being plugged in, unplugged and retried. Begin launches
 * a stage, if need be with parts of its file replaced, and scripted drags and drops then move the
 * plugs by number. The static helpers look into the live scene, while IsPluggedIn asks the
 * driver's state. They take the stage's first object to be the appliance under test.
 */
#include "engine/audio/AudioSource.h"
#include "game/gimmicks/appliances/DarkLight.h"
#include "game/stage/NoBatteryObject.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "game/stage/StageObject.h"
#include "support/GameTest.h"
#include "utility/feedback/AudioManager.h"

namespace Cordial {
namespace {

using QuarryUtilities::AudioManager;

class Appliances : public GameTest {
protected:
    /// Stands at the stage, with these members laid over its file.
    void Begin(const std::string& stage, std::string_view members = "{}") {
        // The changed stage extends the original and is registered under a name of its own, so
        // "Stages/Changed.json" holds just the differences. The closure takes a copy, which does
        // not depend on this function's locals.
        Json changed = Json::Parse(members);
        changed.Set("extends", "Stages/" + stage);
        Launch({.level = 1, .stage = "Changed", .prepare = [changed] {
                    Assets::Override("Stages/Changed.json", changed.Dump());
                }});
        Play("advance");
    }

    static StageData& Stage() { return *StageGenerator::Instance()->CurrentStage; }
    static SceneObject& Part(std::string_view path) { return *Stage().objects[0]->Owner().Find(path); }
    static bool IsDone() { return Stage().objects[0]->IsConnecting; }
    static bool IsDim() { return Scene::Current().FindComponent<DarkLight>()->Owner().Find("Dark")->IsActive(); }
    static bool IsHeard(std::string_view clip) {
        // A source may have no clip, so that is tested before its name is read.
        return std::ranges::any_of(AudioManager::Instance()->GetComponentsInChildren<AudioSource>(), [&](auto* source) {
            return source->IsPlaying() && source->clip && source->clip->ShortName() == clip;
        });
    }
    bool IsPluggedIn(int plug) const { return !driver->State()["plugs"].AsArray()[plug]["socket"].IsNull(); }
};

constexpr std::string_view FirstPlugStartsIn = R"({"plugData": [{"PlugIndex": 0, "SocketIndex": 0}]})";

TEST_F(Appliances, APlugThatStartsInASocketWorksAsIfJustPluggedIn) {
    Begin("045-breakfast", FirstPlugStartsIn);
    Play("wait 1");
    EXPECT_TRUE(IsDone());
    EXPECT_THAT(Part("Body/Smoothie").LocalScale(), IsNear(Vec3(1), 0.01f));

    Begin("033-lights-on", FirstPlugStartsIn);
    EXPECT_TRUE(IsDone());
    EXPECT_FALSE(IsDim());

    Begin("011-paperwork", FirstPlugStartsIn);
    EXPECT_TRUE(IsHeard("Fan"));
    Play("wait 2; drag 1 1; until gameState StageClear 2");
}

TEST_F(Appliances, AnObstacleKeepsThePhoneFromEverySocketUntilItsApplianceHasRun) {
    for (const char* stage : {"011-paperwork", "026-open-sesame", "066-gust"}) {
        // A std::string and not a character pointer, because "drag 1 " + socket would not compile
        // with two pointers.
        for (const std::string socket : {"0", "1"}) {
            Begin(stage);
            Play("drag 1 " + socket);
            EXPECT_FALSE(IsPluggedIn(1)) << stage << ", socket " << socket;
        }
    }
}

TEST_F(Appliances, TheDoorShutsAgainWithoutPower) {
    Begin("026-open-sesame");
    // Plug 0 has power for half a second and is then pulled out. The phone's plug tries the way
    // through after another half second, when the door must be shut again.
    Play("drag 0 0; wait 0.5; drop 0 -5.5 -7; wait 0.5; drag 1 1 via 0 4.5");
    EXPECT_FALSE(IsPluggedIn(1));
}

TEST_F(Appliances, AWallSheltersThePapers) {
    Begin("011-paperwork", R"({"otherObjectData": [{"Obj": "Templates/Props/Papers", "Pos": [2.2, 0, -4.5]},
                                                   {"Obj": "Templates/Props/ShortWall", "Pos": [-1, 0, 2.5]}]})");
    const SceneObject& sheet = Stage().OtherObjects[0]->Owner().Child(0);
    const Vec3 start = sheet.Position();
    Play("drag 0 0; wait 2");
    // Without a running fan the papers would lie still anyway, and the check for shelter would
    // prove nothing.
    ASSERT_TRUE(IsPluggedIn(0));
    EXPECT_THAT(sheet.Position(), IsNear(start, 0.2f));

    // With the wall gone and nothing else changed, the same sheet flies more than 10 units, so it
    // was the wall that held the wind off.
    Stage().OtherObjects[1]->Owner().Destroy();
    Play("wait 2");
    EXPECT_GT(glm::distance(sheet.Position(), start), 10);
}

TEST_F(Appliances, ATelevisionFollowsItsPlug) {
    Begin("009-prime-time");
    Play("drag 0 0");
    EXPECT_FALSE(IsDone()) << "it is still warming up";
    // Unplugging must cancel the warming up. If it ran on, the set would count as done within this
    // second, with its plug out.
    Play("drop 0 -4 -3; wait 1");
    EXPECT_FALSE(IsDone());

    Play("drag 0 0; wait 0.5");
    EXPECT_TRUE(IsDone() && Part("Body/Picture").IsActive());
    Play("drop 0 -4 -3");
    EXPECT_FALSE(IsDone() || Part("Body/Picture").IsActive());
}

TEST_F(Appliances, TheDimnessFollowsTheBulbAndLeavesWithItsStage) {
    Begin("033-lights-on");
    EXPECT_TRUE(IsDim());
    Play("drag 0 0");
    EXPECT_FALSE(IsDim());
    Play("press Retry; advance");
    EXPECT_TRUE(IsDim());

    // Destroys the appliance alone. IsDim uses the DarkLight it finds without a check, so that
    // component has to outlive the appliance.
    Stage().objects[0]->Owner().DestroyNow();
    EXPECT_FALSE(IsDim());
}

TEST_F(Appliances, ADriedSocketStaysSafeAndRetryCancelsAShort) {
    Begin("037-wet-socket");
    // Retry comes right after the plug meets the wet socket. A short left over from that try would
    // end the new one within the second waited here.
    Play("drag 1 0; press Retry; advance; down 1 1; up; wait 1");
    EXPECT_EQ(Text("gameState"), "InGame");

    // Plug 0 runs in socket 1 first and is then moved away. Afterwards socket 0 takes the other
    // plug for 2 seconds without ending the game.
    Play("drag 0 1; drop 0 3 -3; drag 1 0; wait 2");
    EXPECT_TRUE(IsPluggedIn(1));
    EXPECT_EQ(Text("gameState"), "InGame");
}

}  // namespace
}  // namespace Cordial
