/*
 * Hangs a cable between two objects, lets it meet nearby colliders, and tugs at the bodies that
 * hold its ends when they are too far apart. The physics world has the cable registered while it
 * is enabled. A step lays the chain if there is none, surveys the surroundings, moves the chain,
 * and then pulls. The chain works relative to an origin taken from the first end when it is laid,
 * so whatever goes in or comes out must be shifted by it.
 */
#include "engine/physics/Cable.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/TubeRenderer.h"
#include "engine/scene/Runtime.h"

namespace Cordial {

REGISTER_COMPONENT(Cable);

namespace {

constexpr float FreeStretch = 2;        ///< How far past its length it goes before it pulls.
constexpr float PullAcceleration = 26;  ///< A little more than it takes to slide a body over the floor.
constexpr float MaxPullSpeed = 2.5f;
constexpr float SurveyMargin = 3;

}  // namespace

void Cable::Describe(Fields& fields) {
    fields.Add("first", first).Add("last", last).Add("length", restLength);
    fields.Add("radius", radius).Add("energyLoss", energyLoss).Add("obstacleLayers", obstacleLayers);
}

void Cable::OnEnable() {
    Runtime::Get<PhysicsWorld>().Add(*this);
}

void Cable::OnDisable() {
    Runtime::Get<PhysicsWorld>().Remove(*this);
}

void Cable::Attach(SceneObject& firstEnd, SceneObject& lastEnd, float length) {
    first = firstEnd;
    last = lastEnd;
    restLength = length;
    // The next LayOut then builds a new chain, with a new origin and the new length.
    chain.reset();
}

void Cable::SetMaterial(AssetRef<Material> material) {
    Owner().GetOrAddComponent<TubeRenderer>().SetMaterial(std::move(material));
}

Vec3 Cable::Middle() {
    const CableChain* laid = LayOut();
    if (!laid) {
        return Owner().Position();
    }
    const std::span<const Vec3> points = laid->Points();
    // Of five points both indexes are 2, the middle one; of four they are 2 and 1, and the result
    // lies halfway between.
    return origin + (points[points.size() / 2] + points[(points.size() - 1) / 2]) * 0.5f;
}

// Not in Attach, since what the cable has to lie on may be built after it.
CableChain* Cable::LayOut() {
    if (!first || !last) {
        return nullptr;
    }
    if (!chain) {
        // Must come before the survey, which measures the ends and obstacles from this origin.
        origin = first->Position();
        Show(chain.emplace(restLength, Survey(), Time::TickSeconds));
    }
    return &*chain;
}

void Cable::Step() {
    CableChain* laid = LayOut();
    // While time stands still the cable is still laid and shown, but neither moves nor pulls.
    if (!laid || Time::Delta() == 0) {
        return;
    }
    if (laid->Step(Survey(), Time::Delta())) {
        Show(*laid);
    }
    const Vec3 span = last->Position() - first->Position();
    // A cable of length 5 starts to pull when its ends are more than 7 apart.
    if (glm::length(span) > restLength + FreeStretch) {
        // Height is left out, so the pull never lifts a body. Ends straight above one another give
        // a zero direction and so no force.
        const Vec3 level = Normalized(Vec3(span.x, 0, span.z));
        Pull(*first, level);
        Pull(*last, -level);
    }
}

CableChain::Surroundings Cable::Survey() const {
    const PhysicsWorld& world = Runtime::Get<PhysicsWorld>();
    const Vec3 from = first->Position() - origin;
    const Vec3 to = last->Position() - origin;
    CableChain::Surroundings around{
        {from, first->Forward()}, {to, last->Forward()}, {}, world.Gravity(), radius, energyLoss};
    // No point of an unstretched cable is farther than half its length from the nearer end. The
    // margin takes in what lies a little beyond.
    const Extent reach = Extent{glm::min(from, to), glm::max(from, to)}.Grown(restLength / 2 + SurveyMargin);
    for (const Collider* collider : world.Colliders()) {
        if (collider->isTrigger || !obstacleLayers.Contains(collider->Owner().Layer())) {
            continue;
        }
        Volume volume = collider->WorldVolume();
        volume.position -= origin;
        // The cable could never get clear of something that holds one of its ends.
        constexpr float Depth = 1e-3f;
        if (reach.Overlaps(volume.Bounds()) && !volume.PushOut(from, Depth) && !volume.PushOut(to, Depth)) {
            around.obstacles.push_back(volume);
        }
    }
    return around;
}

void Cable::Pull(const SceneObject& end, Vec3 toward) const {
    RigidBody* body = end.GetComponentInParent<RigidBody>();
    // An end without a body is not pulled. A body that already moves toward the other end at 2.5
    // or more gets no further push, so the pull does not go on speeding it up.
    if (body && glm::dot(body->Velocity(), toward) < MaxPullSpeed) {
        body->AddForce(toward * PullAcceleration, ForceMode::Acceleration);
    }
}

void Cable::Show(const CableChain& laid) {
    auto& tube = Owner().GetOrAddComponent<TubeRenderer>();
    tube.radius = radius;
    // The points stay relative to the origin, which the tube is given along with them.
    tube.SetPoints(laid.Points(), origin);
}

}  // namespace Cordial
