/*
 * Drops, pushes and casts against simple shapes above a floor whose top is at y = 0. Crates are
 * one unit wide, so one at rest has its centre at 0.5, and many of the expected numbers follow
 * from that half width. A component that writes down contact events shows what the bodies hear.
 * Gravity acts on free bodies throughout, so most tests place a body, run for some ticks and
 * compare where it ends up.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Cable.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/TubeRenderer.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

using testing::ElementsAre;

/// Writes down the contacts of its object.
class Witness : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override { Note("hit " + collision.other.name); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Note("left " + collision.other.name); }
    void OnTriggerEnter(Collider& other) override { Note("in " + other.Owner().name); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("out " + other.Owner().name); }

    std::vector<std::string> heard;
    int stays = 0;
    Action<> reaction;

private:
    void Note(std::string event) {
        heard.push_back(std::move(event));
        // The reaction comes last, since it may destroy this witness, and its members must not be
        // used after that.
        if (reaction) {
            reaction();
        }
    }
};

class PhysicsTest : public EngineTest {
protected:
    // A restart drops this floor along with the scene, so a test that restarts builds it again.
    PhysicsTest() { BuildFloor(); }

    // The box is 2 high and centred at -1, which puts its top at 0. It has a layer of its own, so
    // casts masked to Default pass it by.
    static void BuildFloor(float z = 0) {
        Build(R"({"name": "Floor", "layer": "Floor", "BoxCollider": {"size": [80, 2, 80], "center": [0, -1, 0]}})",
              {.position = Vec3(0, 0, z)});
    }
    // The collider sits on a child and the body on the parent. Events must therefore travel up to
    // the body's object, while a trigger names the collider's own object, Shell. The body text is
    // inserted as JSON, so it must be a whole object.
    static RigidBody& Crate(Vec3 position, std::string_view body = "{}") {
        const std::string json = fmt::format(
            R"({{"name": "Crate", "RigidBody": {}, "children": [{{"name": "Shell", "BoxCollider": {{}}}}]}})", body);
        return *Build(json, {.position = position}).GetComponent<RigidBody>();
    }
    // The wall is 0.2 thick, so its near face is 0.1 before the given x, and a crate touching it
    // has its centre 0.6 before that x.
    static SceneObject& Wall(float x) {
        return Build(R"({"name": "Wall", "layer": "Wall", "BoxCollider": {"size": [0.2, 20, 40]}})",
                     {.position = Vec3(x, 0, 0)});
    }
};

// Contact goes on while the body sleeps: the stays still count one for each tick, and falling
// asleep is not reported as leaving. The kick then wakes the crate and lifts it off, which gives
// the single exit.
TEST_F(PhysicsTest, ABodyLandsSleepsAndKeepsHearingOfItsChildsContact) {
    RigidBody& crate = Crate({0, 3, 0});
    const auto& witness = crate.Owner().AddComponent<Witness>();
    RunFor(4);
    EXPECT_THAT(crate.Owner().Position(), IsNear(Vec3(0, 0.5f, 0), 0.02f));
    EXPECT_TRUE(crate.IsSleeping());
    const int before = witness.stays;
    Tick(10);
    EXPECT_EQ(witness.stays, before + 10);

    crate.AddForce({0, 20, 0}, ForceMode::VelocityChange);
    Tick(3);
    EXPECT_THAT(witness.heard, ElementsAre("hit Floor", "left Floor"));
}

// The contact began long before the listener existed, so it has to be told of the beginning as
// well as of the first stay, both in one tick.
TEST_F(PhysicsTest, AListenerAddedToASleeperHearsOfItsContactAtOnce) {
    RigidBody& crate = Crate({0, 3, 0});
    RunFor(4);
    ASSERT_TRUE(crate.IsSleeping());
    const auto& witness = crate.Owner().AddComponent<Witness>();
    Tick();
    EXPECT_THAT(witness.heard, ElementsAre("hit Floor"));
    EXPECT_EQ(witness.stays, 1);
}

TEST_F(PhysicsTest, ABodyThatStartsAsleepLiesStillUntilSomethingFallsOnIt) {
    Build(R"({"name": "Stand", "RigidBody": {"isKinematic": true}, "BoxCollider": {"center": [0, -0.5, 0]}})",
          {.position = Vec3(-3, 1, 0)});
    // The stand reaches from y = 0 to 1, so this crate starts exactly at rest on top of it.
    const RigidBody& resting = Crate({-3, 1.5f, 0}, R"({"startsAsleep": true})");
    // This one hangs in the air with nothing under it. Gravity must not reach it until the crate
    // dropped from y = 6 wakes it, after which it falls to the floor.
    const RigidBody& hanging = Crate({0, 3, 0}, R"({"startsAsleep": true})");
    Crate({8, 3, 0});  // So that the world steps.
    Tick(10);
    EXPECT_TRUE(resting.IsSleeping());
    EXPECT_TRUE(hanging.IsSleeping());
    EXPECT_EQ(hanging.Owner().Position(), Vec3(0, 3, 0));

    Crate({0, 6, 0});
    RunFor(4);
    EXPECT_NEAR(hanging.Owner().Position().y, 0.5f, 0.02f);
}

// Neither side is moved by forces, a pair that a physics engine may well leave out or let sleep.
// The overlap has to be reported to both sides for the whole 200 ticks.
TEST_F(PhysicsTest, AKinematicBodyInAStaticTriggerIsReportedOnEveryTick) {
    const auto& zone = Build(R"({"name": "Zone", "position": [0, 5, 0], "SphereCollider": {"isTrigger": true}})")
                           .AddComponent<Witness>();
    SceneObject& crate = Crate({0, 5, 0}, R"({"isKinematic": true})").Owner();
    const auto& witness = crate.AddComponent<Witness>();
    Tick(200);
    EXPECT_EQ(zone.stays, 200);
    EXPECT_EQ(witness.stays, 200);

    crate.SetPosition({3, 5, 0});
    Tick(2);
    EXPECT_THAT(zone.heard, ElementsAre("in Shell", "out Shell"));
    EXPECT_THAT(witness.heard, ElementsAre("in Zone", "out Zone"));
}

TEST_F(PhysicsTest, AnObjectMayBeDestroyedFromItsOwnContact) {
    // The reference turns empty when its object is destroyed, which the check after the run relies
    // on.
    const Ref<SceneObject> lower = Crate({0, 0.5f, 0}).Owner();
    const RigidBody& upper = Crate({0, 1.5f, 0});
    lower->AddComponent<Witness>().reaction = [lower] { lower->DestroyNow(); };
    // The first witness destroys the object while the same contact is still being handed out, so
    // this second one must be skipped.
    lower->AddComponent<Witness>().reaction = [] { ADD_FAILURE() << "a destroyed component was called"; };
    RunFor(1);
    EXPECT_FALSE(lower);
    // With its support gone, the upper crate falls the one unit to the floor.
    EXPECT_NEAR(upper.Owner().Position().y, 0.5f, 0.02f);
}

// A push of 60 for one tick on a mass of 2: a force gives 60 / 2 / 60 = 0.5, an acceleration 60 /
// 60 = 1, an impulse 60 / 2 = 30, and a velocity change the full 60. Freezing y and z keeps
// gravity and the push along z out of the result.
TEST_F(PhysicsTest, ForceModesAndConstraints) {
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 1},
                                                 {ForceMode::Impulse, 30},
                                                 {ForceMode::VelocityChange, 60}};
    for (const auto& [mode, speed] : cases) {
        RigidBody& crate = Crate({0, 5, 0}, R"({"mass": 2, "constraints": {"position": "yz"}})");
        crate.AddForce({60, 0, 60}, mode);
        Tick();
        EXPECT_THAT(crate.Owner().Position(), IsNear(Vec3(speed * Time::TickSeconds, 5, 0), 1e-4f));

        const Vec3 position = crate.Owner().Position();
        // Constraints set on a moving body hold from the next tick, whatever speed it has, so the
        // comparison is exact.
        crate.constraints = Constraints::FreezeAll();
        Tick(5);
        EXPECT_EQ(crate.Owner().Position(), position);
        crate.Owner().DestroyNow();
    }
}

TEST_F(PhysicsTest, AKinematicBodyPushesASleeper) {
    const RigidBody& crate = Crate({2, 0.5f, 0});
    SceneObject& pusher = Crate({0, 0.5f, 0}, R"({"isKinematic": true})").Owner();
    // Gives the crate time to fall asleep before it is touched.
    RunFor(3);
    for (int i = 0; i < 60; ++i) {
        pusher.SetPosition(pusher.Position() + Vec3(0.05f, 0, 0));
        Tick();
    }
    // The pusher ends at x = 3, and two half widths put the crate at 4. The limit leaves room for
    // a little overlap.
    EXPECT_GT(crate.Owner().Position().x, 3.9f);
}

TEST_F(PhysicsTest, LayersDecideWhatIsHeardAndWhatBlocks) {
    // The settings are replaced in a fresh run before anything is built, so that the floor and
    // crates are made under them.
    Restart();
    Assets::Override("Settings/Physics.json", R"({"gravity": [0, -30, 0], "ignored": {"Dust": ["Floor"]},
                                                  "solidOnlyTo": {"Food": ["Wall"]}})");
    BuildFloor();
    // Dust ignores the floor, so it hears nothing. Food is solid only to walls, so it falls
    // through as well but hears the floor come and go, which makes two events.
    for (const auto& [layer, events] : {std::pair("Dust", 0U), std::pair("Food", 2U)}) {
        SceneObject& crate = Crate({0, 1, 0}).Owner();
        // The layer that counts is that of the child, which carries the collider.
        crate.Child(0).SetLayer(Layers::Index(layer));
        const auto& witness = crate.AddComponent<Witness>();
        RunFor(1);
        EXPECT_LT(crate.Position().y, -5) << layer;
        EXPECT_EQ(witness.heard.size(), events) << layer;
    }
}

// At 900 a second the crate covers 15 units in a tick, far more than the wall's 0.2, so a check at
// the end of each tick would find it on the far side. The frozen rotation keeps its face square to
// the wall, which makes 4.4 exact.
TEST_F(PhysicsTest, AThinWallStopsTheFastestMoveAndLetsItSlide) {
    Wall(5);
    RigidBody& thrown = Crate({0, 3, -10}, R"({"isContinuous": true, "constraints": {"rotation": "xyz"}})");
    thrown.SetVelocity({900, 0, 0});
    RigidBody& carried = Crate({0, 3, 0}, R"({"isKinematic": true})");
    const auto& witness = carried.Owner().AddComponent<Witness>();
    Tick(10);
    EXPECT_NEAR(thrown.Owner().Position().x, 4.4f, 0.05f);

    carried.SlideTo({20, 3, 6});
    Tick();
    // Only the part of the move that runs into the wall is lost: x stops at 4.4 while z still
    // reaches 6.
    EXPECT_THAT(carried.Owner().Position(), IsNear(Vec3(4.4f, 3, 6), 0.02f));
    EXPECT_THAT(witness.heard, ElementsAre("hit Wall"));
}

// No tick passes between building, moving or switching off the objects and asking about them, so
// the queries must bring the physics world up to date themselves.
TEST_F(PhysicsTest, QueriesSeeCollidersAsTheyStandNow) {
    SceneObject& wall = Wall(20);
    SceneObject& crate = Crate({4, 2, 0}).Owner();
    wall.SetPosition({8, 0, 0});
    const Ray ray{{0, 2, 0}, Axis::Right};

    const CastHit hit = Present(Physics::Raycast(ray, 10), "the hit");
    EXPECT_EQ(hit.object, &crate);
    EXPECT_THAT(hit.point, IsNear(Vec3(3.5f, 2, 0), 0.01f));
    EXPECT_THAT(hit.normal, IsNear(-Axis::Right, 0.01f));
    EXPECT_FALSE(Physics::Raycast(ray, 3));
    // The mask skips the crate. The wall's face is at 7.9, and a ball of radius 1 touches it when
    // its centre has gone 6.9.
    EXPECT_NEAR(Present(Physics::SphereCast(ray, 1, 10, Layers::Mask({"Wall"}))).distance, 6.9f, 0.01f);

    const Ray fromInside{{4, 2, 0}, Axis::Right};
    // A single cast ignores the collider it starts in and goes on to the wall, while the cast for
    // all hits lists that collider first.
    EXPECT_EQ(Present(Physics::Raycast(fromInside, 10)).object, &wall);
    EXPECT_THAT(Physics::SphereCastAll(fromInside, 1, 10),
                ElementsAre(testing::Field(&CastHit::object, &crate), testing::Field(&CastHit::object, &wall)));

    EXPECT_EQ(Physics::OverlapSphere({6, 3, 0}, 2).size(), 2U);
    // The size is given as half extents: the box is 4 long in x and stays clear of the crate at z
    // = 2. Turned by 90 degrees it lies along z from 0 to 4 and reaches the crate's side at 0.5.
    EXPECT_EQ(Physics::OverlapBox({4, 2, 2}, {2, 0.1f, 0.1f}, NoRotation).size(), 0U);
    EXPECT_EQ(Physics::OverlapBox({4, 2, 2}, {2, 0.1f, 0.1f}, Euler(0, 90, 0)).size(), 1U);
    crate.SetActive(false);
    EXPECT_EQ(Present(Physics::Raycast(ray, 10)).object, &wall);
}

TEST_F(PhysicsTest, ARayThatStartsInsideARoundOrTurnedColliderPassesOutOfIt) {
    float z = 0;
    for (const std::string_view collider :
         {R"("BoxCollider": {"size": [2, 2, 2]}, "rotation": [0, 45, 30])", R"("SphereCollider": {"radius": 1})",
          R"("CapsuleCollider": {"radius": 0.5, "height": 3}, "rotation": [90, 0, 0])",
          R"("CylinderCollider": {"radius": 1, "height": 2})"}) {
        // Each shape gets its own z, so the rays for one don't meet those built before it.
        z += 10;
        SceneObject& shape = Build(fmt::format(R"({{"name": "Shape", {}}})", collider), {.position = Vec3(0, 3, z)});
        const Ray fromInside{{0.3f, 3.2f, z + 0.2f}, Axis::Right};
        EXPECT_FALSE(Physics::Raycast(fromInside, 10)) << collider;
        EXPECT_THAT(Physics::RaycastAll(fromInside, 10), ElementsAre(testing::Field(&CastHit::object, &shape)))
            << collider;
        const Ray toward{{-5, 3, z}, Axis::Right};
        EXPECT_EQ(Present(Physics::Raycast(toward, 10)).object, &shape) << collider;
    }
}

// The turned box fills only the diamond |x| + |z| <= 1.414 within its upright bounds. The path
// from (3, 5, -1) to (-1, 5, 3) crosses a corner of those bounds yet passes the face at 0.41, so
// it misses as a ray and hits with a radius of 0.5.
TEST_F(PhysicsTest, CastsFromEverySideMeetATurnedBoxOnlyWhereTheyReachIt) {
    const SceneObject& box = Build(R"({"name": "Box", "BoxCollider": {"size": [2, 2, 2]}, "rotation": [0, 45, 0]})",
                                   {.position = Vec3(0, 5, 0)});
    const float corner = std::sqrt(2.0f);  // How far the turned box reaches along x and z.
    struct Case {
        Vec3 from;
        Vec3 to;
        float radius;
        bool hits;
    };
    for (const auto& [from, to, radius, hits] : std::initializer_list<Case>{
             {{-4, 2, -4}, {4, 8, 4}, 0, true},
             {{4, 8, 4}, {-4, 2, -4}, 0, true},
             {{6, 5, 0}, {corner + 0.05f, 5, 0}, 0, false},
             {{6, 5, 0}, {corner - 0.05f, 5, 0}, 0, true},
             {{3, 5, -1}, {-1, 5, 3}, 0, false},
             {{3, 5, -1}, {-1, 5, 3}, 0.5f, true},
             {{0, 9, 0}, {0, 7, 0}, 0, false},
             {{0, 9, 0}, {0, 7, 0}, 1.1f, true},
         }) {
        const Ray ray{from, to - from};
        // The cast ends at the target point, which lets the cases stop 0.05 short of the corner or
        // just past it. The top is at y = 6, so a ball lowered to 7 needs a radius above 1 to
        // touch it.
        const auto hit = Physics::SphereCast(ray, radius, glm::distance(from, to), Layers::Mask({"Default"}));
        EXPECT_EQ(hit && hit->object == &box, hits)
            << testing::PrintToString(from) << " to " << testing::PrintToString(to) << ", radius " << radius;
    }
}

TEST_F(PhysicsTest, ARayMeetsABallOnItsSurfaceFacingTheRay) {
    Build(R"({"name": "Ball", "SphereCollider": {"radius": 2}})", {.position = Vec3(0, 5, 0)});
    struct Case {
        Vec3 from;
        Vec3 direction;
        float distance;
        // Empty where the ray is expected to miss.
        std::optional<Vec3> point;
    };
    for (const auto& [from, direction, distance, point] : std::initializer_list<Case>{
             {{-6, 5, 0}, Axis::Right, 10, Vec3(-2, 5, 0)},
             {{-6, 6, 0}, Axis::Right, 10, Vec3(-std::sqrt(3.0f), 6, 0)},
             {{0, 5, 6}, -Axis::Forward, 10, Vec3(0, 5, 2)},
             {{-6, 7.1f, 0}, Axis::Right, 10, std::nullopt},
             {{-6, 5, 0}, -Axis::Right, 10, std::nullopt},
             {{-6, 5, 0}, Axis::Right, 3.9f, std::nullopt},
         }) {
        const auto hit = Physics::Raycast({from, direction}, distance);
        if (!point) {
            EXPECT_FALSE(hit) << testing::PrintToString(from);
            continue;
        }
        const CastHit found = Present(hit, testing::PrintToString(from));
        EXPECT_THAT(found.point, IsNear(*point, 0.01f));
        EXPECT_THAT(found.normal, IsNear(Normalized(*point - Vec3(0, 5, 0)), 0.01f));
        EXPECT_NEAR(found.distance, glm::distance(from, *point), 0.01f);
    }
}

// The crates are staggered and spun so that they tumble against each other, where a difference in
// the order of contacts would soon grow. The positions are compared exactly, with no tolerance.
TEST_F(PhysicsTest, TwoRunsGiveIdenticalPositions) {
    const auto run = [this] {
        Restart();
        BuildFloor();
        std::vector<RigidBody*> pile;
        for (float i = 0; i < 12; ++i) {
            pile.push_back(&Crate({0.3f * i, 1 + 1.2f * i, 0.1f * i}));
            pile.back()->AddTorque({i, 1, 2}, ForceMode::Impulse);
        }
        RunFor(2);
        std::vector<Vec3> positions;
        positions.reserve(pile.size());
        for (const RigidBody* crate : pile) {
            positions.push_back(crate->Owner().Position());
        }
        return positions;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsTest, ACableLiesOnTheFloorAndDrawsAStretchedEndGentlyBack) {
    // This far out, neighbouring floats are about 0.002 apart, so a cable that worked in world
    // coordinates would show coarse steps.
    constexpr float Far = 25000;
    BuildFloor(Far);
    SceneObject& post = Build(R"({"name": "Post", "Cable": {}})", {.position = Vec3(0, 0.5f, Far)});
    RigidBody& crate = Crate({0, 0.5f, Far + 6}, R"({"drag": 6, "constraints": {"rotation": "xyz"}})");
    auto& cable = *post.GetComponent<Cable>();
    cable.Attach(post, crate.Owner(), 10);
    RunFor(3);
    // The ends are 6 apart on a cable of 10, so the slack lies on the floor with its centre line
    // one radius up, and the crate isn't pulled.
    EXPECT_NEAR(cable.Middle().y, cable.radius, 0.05f);
    EXPECT_THAT(crate.Owner().Position(), IsNear(Vec3(0, 0.5f, Far + 6), 0.02f));

    // Puts the crate 18 from the post, 8 more than the cable's length. The speed limit in the loop
    // shows that it is drawn back without a jerk.
    crate.Owner().SetPosition({18, 0.5f, Far});
    for (int i = 0; i < 600; ++i) {
        Tick();
        ASSERT_LT(glm::length(crate.Velocity()), 3);
    }
    // The crate comes to rest with the cable still stretched by about 2, and must be able to sleep
    // like that.
    EXPECT_NEAR(crate.Owner().Position().x, 12, 0.5f);
    EXPECT_TRUE(crate.IsSleeping());
    // The drawn points are relative to the post, which stands at x = 0, so the two x values can be
    // compared directly.
    EXPECT_NEAR(post.GetComponent<TubeRenderer>()->Points().back().x, crate.Owner().Position().x, 0.01f);

    crate.Owner().DestroyNow();
    // The cable has just lost one of its ends and must get through a tick without it.
    Tick();
}

// The wall reaches to y = 2 and from -5 to 5 in x. The end is led round it at x = 9 and then back
// behind it, which drags the cable over the top.
TEST_F(PhysicsTest, ACablePulledAcrossALowWallComesToLieOnTopOfIt) {
    Build(R"({"name": "Wall", "BoxCollider": {"size": [10, 4, 1.4]}})");
    SceneObject& post = Build(R"({"name": "Post", "position": [0, 0.5, 8], "Cable": {}})");
    SceneObject& end = Build(R"({"name": "End", "position": [9, 0.5, 4]})");
    post.GetComponent<Cable>()->Attach(post, end, 8);
    for (const Vec3 waypoint : {Vec3(9, 0.5f, -6), Vec3(-3, 0.5f, -8)}) {
        // At 0.3 a tick each leg takes about 40 ticks, and the rest give the cable time to settle.
        for (int i = 0; i < 120; ++i) {
            end.SetPosition(MoveTowards(end.Position(), waypoint, 0.3f));
            Tick();
        }
    }
    const std::span<const Vec3> points = post.GetComponent<TubeRenderer>()->Points();
    for (size_t i = 1; i < points.size(); ++i) {
        const Ray link{post.Position() + points[i - 1], Normalized(points[i] - points[i - 1])};
        // A link that cuts through the wall would be hit here. The floor is on another layer, so
        // lying on it doesn't count.
        EXPECT_FALSE(Physics::Raycast(link, glm::distance(points[i], points[i - 1]), Layers::Mask({"Default"}))) << i;
    }
}

}  // namespace
}  // namespace Cordial
