/*
 * Writes small stages as JSON text, plays them through a driver, and checks where plugs come to
 * rest and which phones get power. The text helpers build the stage, Launch puts it in place of
 * the first stage and starts the game, and the drag helpers turn floor positions into screen
 * points for the finger. Tests then read plugs, sockets and phones through the shared stage
 * pointer, so Launch has to run before the other helpers of the fixture. The last test plays
 * nothing: it loads faulty stage texts and looks at the error messages.
 */
#include "drive/Driver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"
#include "game/stage/ExtensionPlugSocket.h"
#include "game/stage/HookUpObject.h"
#include "game/stage/NoBatteryPhone.h"
#include "game/stage/Plug.h"
#include "game/stage/StageData.h"
#include "game/stage/StageObjectCoin.h"
#include "support/EngineTest.h"

#include <fmt/ranges.h>

namespace Cordial {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Charge = NoBatteryPhone::State;

// Height above a socket at which a held plug is expected to hover, added to the socket's position
// when a test waits for the plug to arrive.
constexpr float HoverHeight = 1.5f;
// Height of a plug at rest on the floor. It matches the 0.8 in PlugPos of Phone, so a plug starts
// at the height where a dropped one is expected to end.
constexpr float LyingHeight = 0.8f;

/// A phone at the top of the stage, with its plug lying below it.
std::string Phone(float x, std::string_view plug = "Slim", float ropeLength = 14) {
    // Doubled braces are fmt's escape for a literal brace. Argument 0 appears twice, so phone and
    // plug share their x and start ten units apart in z.
    return fmt::format(R"({{"NoBatteryObject": "Templates/Powered/Phone", "ObjectPos": [{0}, 0, 10], "RopeLength": {2},
        "Plug": "Templates/Plugs/{1}", "Direction": "Back", "PlugPos": [{0}, 0.8, 0], "PlugRot": [90, 0, 0]}})",
                       x, plug, ropeLength);
}

std::string Socket(std::string_view kind, float x, float z) {
    return fmt::format(R"({{"Socket": "Templates/Sockets/{}", "Pos": [{}, 0, {}]}})", kind, x, z);
}

// The order of both lists fixes the indices that PlugOf, Outlet and plugData use. The text in more
// is pasted right after the socket list, so it must bring its own leading comma.
std::string StageText(std::vector<std::string> phones, std::vector<std::string> sockets, std::string_view more = "") {
    return fmt::format(R"({{"objectData": [{}], "socketData": [{}] {}}})", fmt::join(phones, ","),
                       fmt::join(sockets, ","), more);
}

/// Plays a stage that is written in the test, with nothing but a finger that goes down, moves and goes up.
class PuzzleTest : public testing::Test {
protected:
    // The text is captured by value because prepare runs later, inside the driver. Finding a Plug
    // component shows that the stage is built; the further 1.5 s let it settle before a test
    // touches it. The stage is fetched last, so that it refers to the data the running game has
    // filled in.
    void Launch(const std::string& stageText) {
        DriverOptions options;
        options.prepare = [stageText] { Assets::Override("Stages/001-first-plug.json", stageText); };
        driver.emplace(std::move(options));
        driver->Wait(0.1f);
        driver->Press("Accept");
        driver->WaitUntil([] { return Scene::Current().FindComponent<Plug>() != nullptr; }, 20, "the stage");
        driver->Wait(1.5f);
        stage = Assets::Load<StageData>("Stages/001-first-plug");
    }

    Plug& PlugOf(int phone) const { return *stage->PlugList.at(phone); }
    PlugSocket& Outlet(int index) const { return *stage->sockets.at(index); }
    // The cast to a reference throws std::bad_cast when the outlet at this index does not belong
    // to an extension lead, so a wrong index fails the test instead of reading a wrong object.
    ExtensionPlugSocket& Lead(int index) const { return dynamic_cast<ExtensionPlugSocket&>(Outlet(index)); }
    Charge ChargeOf(int phone) const { return dynamic_cast<NoBatteryPhone&>(*stage->objects.at(phone)).CurrentState(); }
    static Vec3 PositionOf(const Component& component) { return component.Owner().Position(); }

    // Aims at the object that carries the plug's first collider, not at the plug's own position,
    // because the touch has to hit the collider. The finger stays down until the test calls Up.
    void Grab(const Plug& plug) {
        driver->Down(Camera::Main()->WorldToScreenPoint(plug.Colliders.front()->Owner().Position()));
    }
    /// Puts the finger where it draws the plug over a point of the floor.
    void PointAt(Vec3 point) {
        // A held plug runs ahead of the finger by this offset in z, so the finger has to aim that
        // much behind the target. The height of the point is ignored: the finger is placed on the
        // floor plane.
        const float ahead = Scene::Current().FindComponent<PlayerController>()->offset.z;
        driver->Move(Camera::Main()->WorldToScreenPoint({point.x, 0, point.z - ahead}));
    }
    // The wait gives the plug time to catch up with the finger; PointAt alone returns while it is
    // still on its way.
    void Carry(Vec3 point) {
        PointAt(point);
        driver->Wait(0.8f);
    }
    // Returns right after the release, so a caller can check what holds at that moment. The
    // overload for a socket waits another 0.7 s for the plug to go in and the power to follow.
    void Drag(const Plug& plug, Vec3 point) {
        Grab(plug);
        Carry(point);
        driver->Up();
    }
    void Drag(const Plug& plug, const PlugSocket& socket) {
        Drag(plug, PositionOf(socket));
        driver->Wait(0.7f);
    }

    // Members are destroyed in reverse order: the stage reference goes first, then the driver, and
    // the log outlasts both.
    LogRecord log;
    Later<Driver> driver;
    AssetRef<StageData> stage;
};

TEST_F(PuzzleTest, APlugReleasedOverASocketGoesInWhateverTheTick) {
    Launch(StageText({Phone(-4), Phone(6)}, {Socket("Single", 2, -7)}));
    const Plug& plug = PlugOf(0);
    const Vec3 socket = PositionOf(Outlet(0));
    // Each round comes from another direction, 47 degrees further on, and lets go after n * n / 8
    // extra ticks: none for rounds 0 to 2, one for round 3, 190 for round 39. The releases thus
    // fall at many different moments of the hover.
    for (int lingering = 0; lingering < 40; ++lingering) {
        const Vec3 side = Euler(0, 47.0f * static_cast<float>(lingering), 0) * Axis::Forward;
        Grab(plug);
        // Going four units out first pulls the plug from the socket it entered in the round
        // before.
        Carry(socket + side * 4.0f);
        // Half a unit off centre, so the release has to work without exact aim. The 1.2 allowed
        // below leaves room for this offset.
        PointAt(socket + side * 0.5f);
        driver->WaitUntil([&] { return glm::distance(PositionOf(plug), socket + Axis::Up * HoverHeight) < 1.2f; }, 1,
                          "the plug over the socket");
        for (int tick = 0; tick < lingering * lingering / 8; ++tick) {
            driver->Tick();
        }
        driver->Up();
        // The connection has to stand as soon as the finger is up; the plug itself gets 0.35 s to
        // slide into place.
        ASSERT_EQ(plug.ConnectingSocket, &Outlet(0)) << "release " << lingering;
        driver->Wait(0.35f);
        ASSERT_THAT(PositionOf(plug), IsNear(socket, 1e-3f));
    }
}

TEST_F(PuzzleTest, APlugReleasedBesideASocketLiesOnTheFloorInView) {
    Launch(StageText({Phone(0)}, {Socket("Single", 0, -5)}));
    for (const Vec3 spot : {Vec3(-3, LyingHeight, -5), Vec3(2.5f, LyingHeight, -6), Vec3(0, LyingHeight, -2.5f)}) {
        Grab(PlugOf(0));
        // The plug hovers over the socket first, so leaving it again must undo whatever the hover
        // prepared.
        Carry(PositionOf(Outlet(0)));
        Carry(spot);
        driver->Up();
        driver->Wait(2);
        EXPECT_FALSE(PlugOf(0).ConnectingSocket);
        EXPECT_THAT(PositionOf(PlugOf(0)), IsNear(spot, 0.1f));
        EXPECT_FALSE(stage->IsHideAllPlug());
    }
}

TEST_F(PuzzleTest, AWallStopsAPlugAlsoAfterItHasHoveredOverASocket) {
    Launch(StageText({Phone(0)}, {Socket("Single", 0, -9), Socket("Single", 6, 2)},
                     R"(, "otherObjectData": [{"Obj": "Templates/Props/Wall", "Pos": [0, 0, -4]}])"));
    // The wall at z = -4 stands between the plug and the socket at z = -9. The second round first
    // hovers over the socket at (6, 2) on the near side. Both rounds must end about 1.3 units
    // short of the wall's centre.
    for (const bool viaSocket : {false, true}) {
        Grab(PlugOf(0));
        Carry(viaSocket ? PositionOf(Outlet(1)) : Vec3(0, 0, 3));
        Carry(PositionOf(Outlet(0)));
        driver->Wait(1);
        EXPECT_NEAR(PositionOf(PlugOf(0)).z, -2.7f, 0.1f);
        driver->Up();
        driver->Wait(1);
        EXPECT_FALSE(PlugOf(0).ConnectingSocket);
    }

    // Let go from behind, its body falls across the wall.
    Grab(PlugOf(0));
    // Leads round the end of the wall: out to x = 7, past it to z = -6, back to x = -3 behind it,
    // then up close.
    for (const Vec3 waypoint : {Vec3(7, 0, -2), Vec3(7, 0, -6), Vec3(-3, 0, -6), Vec3(-3, 0, -5)}) {
        Carry(waypoint);
    }
    driver->Up();
    driver->Wait(5);
    EXPECT_TRUE(PlugOf(0).Body->IsSleeping());
    // The wide tolerance is for the fall, whose exact end does not matter here.
    EXPECT_THAT(PositionOf(PlugOf(0)), IsNear(Vec3(-3, LyingHeight, -5), 2.5f));
}

TEST_F(PuzzleTest, AWidePlugAndItsNeighbourRefuseEachOther) {
    Launch(StageText({Phone(-6, "Wide"), Phone(0), Phone(6)}, {Socket("Strip3", 0, -6)}));
    // Strip3 yields three outlets from one entry. With outlet 2 taken, the wide plug is refused at
    // 1, beside it, but fits at 0. After that outlet 1 is empty and still refuses a slim plug,
    // because the wide one is its neighbour.
    Drag(PlugOf(1), Outlet(2));
    Drag(PlugOf(0), Outlet(1));
    EXPECT_FALSE(PlugOf(0).ConnectingSocket);
    Drag(PlugOf(0), Outlet(0));
    EXPECT_EQ(PlugOf(0).ConnectingSocket, &Outlet(0));

    for (const int taken : {1, 2}) {
        Drag(PlugOf(2), Outlet(taken));
        EXPECT_FALSE(PlugOf(2).ConnectingSocket);
    }
    EXPECT_EQ(Outlet(2).ConnectingPlug, &PlugOf(1));
}

TEST_F(PuzzleTest, APlugGoesNoFurtherThanItsCableReaches) {
    Launch(StageText({Phone(0, "Slim", 5)}, {Socket("Single", 0, -8)}));
    Grab(PlugOf(0));
    Carry(PositionOf(Outlet(0)));
    // The socket is 18 units from the phone, and the plug stops at 14. That is the distance
    // measured for a RopeLength of 5, not the rope length itself.
    EXPECT_NEAR(glm::distance(PositionOf(PlugOf(0)), PositionOf(*stage->objects[0])), 14, 0.15f);
    driver->Up();
    EXPECT_FALSE(PlugOf(0).ConnectingSocket);
}

TEST_F(PuzzleTest, APhoneChargesDrainsAndChargesOnFromWhatItHasLeft) {
    Launch(StageText({Phone(-4), Phone(6)}, {Socket("Single", 0, -6)},
                     R"(, "plugData": [{"PlugIndex": 0, "SocketIndex": 0}],
                     "otherObjectData": [{"Obj": "Templates/Mice/Mouse", "Pos": [-12, 1, 2], "Rot": [0, 90, 0]}])"));
    const NoBatteryObject& phone = *stage->objects[0];
    EXPECT_TRUE(phone.IsConnecting);
    EXPECT_FALSE(stage->IsClear());

    Grab(PlugOf(0));
    // Touching the plug is enough to break the connection; it has not been carried anywhere yet.
    EXPECT_FALSE(phone.IsConnecting);
    EXPECT_FALSE(Outlet(0).IsConnecting);
    Carry(PositionOf(Outlet(0)));
    driver->Up();
    driver->Wait(0.2f);
    EXPECT_EQ(ChargeOf(0), Charge::Charging);
    driver->Wait(0.1f);
    EXPECT_TRUE(phone.IsConnecting);

    // The carry alone takes 0.8 s, after which the phone is still draining. Another 0.9 s later it
    // is empty.
    Drag(PlugOf(0), Vec3(-5, 0, 0));
    EXPECT_EQ(ChargeOf(0), Charge::LowBattery);
    driver->Wait(0.9f);
    EXPECT_EQ(ChargeOf(0), Charge::NoBattery);

    PlugOf(0).CanViewFromMouse = true;  // The mouse looks along the way of its cable to the socket.
    Drag(PlugOf(0), Outlet(0));
    EXPECT_TRUE(Outlet(0).IsConnecting);
    // The plug is in its socket, yet the phone gets no power while the mouse has the cable in
    // view.
    EXPECT_EQ(ChargeOf(0), Charge::NoBattery);
}

TEST_F(PuzzleTest, PowerPassesAlongAChainOfLeadsButNotRoundARing) {
    Launch(StageText({Phone(-4), Phone(-8)},
                     {Socket("Single", -4, -9), Socket("Extension", 6, 3), Socket("Extension", 6, -3)}));
    // Phone 0 goes into lead 1 and lead 1 into lead 2, but nothing reaches the wall outlet until
    // lead 2 is plugged into outlet 0. Pulling that one plug cuts off the phone at the far end.
    Drag(PlugOf(0), Outlet(1));
    Drag(*Lead(1).plug, Outlet(2));
    EXPECT_EQ(ChargeOf(0), Charge::NoBattery);
    Drag(*Lead(2).plug, Outlet(0));
    EXPECT_EQ(ChargeOf(0), Charge::Full);
    Drag(*Lead(2).plug, Vec3(0, 0, -7));
    EXPECT_EQ(ChargeOf(0), Charge::LowBattery);

    // Frees lead 1's outlet so that lead 2 can close the ring. Moving lead 1's plug to the wall
    // then opens the ring, and the power must reach lead 2 through lead 1.
    Drag(PlugOf(0), Vec3(-3, 0, 1));
    Drag(*Lead(2).plug, Outlet(1));
    ASSERT_TRUE(Lead(1).IsConnecting && Lead(2).IsConnecting);
    Drag(*Lead(1).plug, Outlet(0));
    EXPECT_TRUE(Lead(2).isCharged);
}

TEST_F(PuzzleTest, OnePlugOutOfViewForHalfASecondWithoutABreakLosesTheStage) {
    Launch(StageText({Phone(-4), Phone(4)}, {}));
    const auto isLostAfter = [this](float x, float seconds) {
        bool isLost = false;
        // The position is set again before each tick, so that physics cannot carry the plug
        // elsewhere. At x = 20 it is out of view, at x = 4 in view.
        for (float time = 0; time < seconds; time += Time::TickSeconds) {
            PlugOf(1).Owner().SetPosition({x, LyingHeight, 0});
            driver->Tick();
            isLost = stage->IsGameOver();
        }
        return isLost;
    };
    EXPECT_FALSE(isLostAfter(20, 0.4f));
    // A single tick in view starts the count afresh: 0.4 s on either side of it do not add up to
    // 0.8. The next 0.2 s follow without a break, make 0.6 and lose the stage, and coming back
    // into view does not undo that.
    EXPECT_FALSE(isLostAfter(4, Time::TickSeconds));
    EXPECT_FALSE(isLostAfter(20, 0.4f));
    EXPECT_TRUE(isLostAfter(20, 0.2f));
    EXPECT_TRUE(isLostAfter(4, 0.2f));
}

TEST_F(PuzzleTest, ACoinStageAsksOnlyForItsCoinsAndAHookUpEndPowersItsObject) {
    Launch(StageText({Phone(-4)}, {}, R"(, "IsCoinStage": true,
        "hookUpObjectData": [{"NoBatteryObject": "Templates/Powered/Phone", "ObjectPos": [4, 0, 10],
                              "HookUpObject": {"name": "End", "HookUpObject": {"Anchor": "."}}, "PlugPos": [4, 1, 0]}],
        "otherObjectData": [{"Obj": {"name": "Coin", "StageObjectCoin": {}, "SphereCollider": {"isTrigger": true}},
                             "Pos": [0, 1, -5]}])"));
    // The hook-up object comes after the phone in the object list, hence index 1. Its end is
    // triggered directly, without a path being laid.
    stage->objects.at(1)->hookUpObject->OnConnectPath();
    driver->Wait(0.6f);
    EXPECT_EQ(ChargeOf(1), Charge::Full);
    EXPECT_FALSE(stage->IsClear());

    const Json machine =
        Json::Parse(R"({"name": "Machine", "tag": "MovementObj", "RigidBody": {}, "BoxCollider": {}})");
    // Dropped from straight above the coin, it falls through the coin's trigger. The stage is then
    // clear although phone 0 has no socket to charge from.
    Instantiate(*Assets::Make<Template>(machine), {.position = Vec3(0, 3, -5)});
    driver->Wait(1);
    EXPECT_TRUE(stage->IsClear());
}

using StageFileTest = EngineTest;

TEST_F(StageFileTest, AMistakeIsReportedWithItsFileAndPlace) {
    // Strip2 fills outlets 0 and 1 and the extension outlet 2, so 2 is the last valid SocketIndex.
    // PlugIndex 1 is out of range although the extension has a plug of its own.
    const auto linking = [](int plug, int socket) {
        return StageText({Phone(0)}, {Socket("Strip2", 0, 0), Socket("Extension", 0, 5)},
                         fmt::format(R"(, "plugData": [{{"PlugIndex": {}, "SocketIndex": {}}}])", plug, socket));
    };
    const std::pair<std::string, const char*> cases[] = {
        {linking(1, 0), "plugData: 0: PlugIndex"},
        {linking(-1, 0), "plugData: 0: PlugIndex"},
        {linking(0, 3), "plugData: 0: SocketIndex"},
        {StageText({Phone(0, "Missing")}, {}), "Templates/Plugs/Missing"},
        {R"({"socketData": [{"Socket": null}]})", "socketData: 0"},
        {R"({"otherObjectData": [{"Obj": "Templates/Plugs/Slim"}]})", "StageObject"},
        {R"({"TutorialType": "First"})", "TutorialType"},
    };
    for (const auto& [text, place] : cases) {
        Assets::Override("Stages/Wrong.json", text);
        EXPECT_THAT([] { Assets::Load<StageData>("Stages/Wrong"); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("Stages/Wrong.json"), HasSubstr(place))));
    }
    // The highest valid index must load, which shows that the cases above fail for their mistake
    // and not for the shared text.
    Assets::Override("Stages/Right.json", linking(0, 2));
    EXPECT_NO_THROW(Assets::Load<StageData>("Stages/Right"));
}

}  // namespace
}  // namespace Cordial
