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
    chain.reset();
}

void Cable::SetMaterial(AssetRef<Material> material) {
    Owner().GetOrAddComponent<TubeRenderer>().SetMaterial(std::move(material));
}

Vec3 Cable::Middle() {
    if (!LayOut()) {
        return Owner().Position();
    }
    const std::span<const Vec3> points = chain->Points();
    return origin + (points[points.size() / 2] + points[(points.size() - 1) / 2]) * 0.5f;
}

// Not in Attach, since what the cable has to lie on may be built after it.
bool Cable::LayOut() {
    if (!first || !last) {
        return false;
    }
    if (!chain) {
        origin = first->Position();
        chain.emplace(restLength, Survey(), Time::TickSeconds);
        Show();
    }
    return true;
}

void Cable::Step() {
    if (!LayOut() || Time::Delta() == 0) {
        return;
    }
    if (chain->Step(Survey(), Time::Delta())) {
        Show();
    }
    const Vec3 span = last->Position() - first->Position();
    if (glm::length(span) > restLength + FreeStretch) {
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
    if (body && glm::dot(body->Velocity(), toward) < MaxPullSpeed) {
        body->AddForce(toward * PullAcceleration, ForceMode::Acceleration);
    }
}

void Cable::Show() {
    auto& tube = Owner().GetOrAddComponent<TubeRenderer>();
    tube.radius = radius;
    tube.SetPoints(chain->Points(), origin);
}

}  // namespace Cordial
