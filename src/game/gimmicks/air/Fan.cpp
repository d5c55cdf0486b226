/*
 * Blows papers away while the fan has power. Init collects the papers, and OnConnected starts
 * Blow, which starts one Carry for each paper and then keeps isBlowing up to date; every Carry
 * reads that flag, so a wall that shelters the first paper stills the wind for all. FanWithRaycast
 * adds Push, which runs beside them. OnDisconnected stops all these routines together.
 */
#include "game/gimmicks/air/Fan.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/gimmicks/props/RotateTransform.h"
#include "utility/core/TagName.h"

namespace Cordial {

REGISTER_COMPONENT(Fan);
REGISTER_COMPONENT(FanWithRaycast);

namespace {

constexpr float SpinUpSeconds = 0.25f;
// Seconds for which a paper stays put in the wind, so that a pile leaves sheet by sheet.
constexpr float ShortestCling = 0.1f;
constexpr float LongestCling = 0.4f;
// The height of the paper itself does not count. One that lies 10 away on the level rises at 45
// degrees, and a nearer one more steeply.
constexpr float Updraught = 10;  ///< The wind rises by this much over the distance from the fan to a paper.
constexpr float WindSpeedPerTick = 1.25f;
constexpr float WindTorque = 1.5f;
constexpr float WindReach = 30;
constexpr Vec3 PushOffset{0, 0.5f, 0};

}  // namespace

void Fan::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Require("propeller", propeller);
}

void Fan::Init() {
    NoBatteryObject::Init();
    InitRope();
    // Set once here; neither OnConnected nor OnDisconnected of this class changes it.
    IsConnecting = true;
    FindPapers();
}

void Fan::FindPapers() {
    // Cleared first, so that another Init does not list a paper twice.
    papers.clear();
    for (const SceneObject* prop : Owner().Parent()->Children()) {
        if (prop->tag == TagName::Paper) {
            std::ranges::copy(prop->GetComponentsInChildren<RigidBody>(), std::back_inserter(papers));
        }
    }
}

void Fan::OnConnected() {
    propeller->SetEnabled(true);
    sound.PlayLooping();
    isBlowing = true;
    StartRoutine(Blow());
}

void Fan::OnDisconnected() {
    propeller->SetEnabled(false);
    sound.Stop();
    StopAllRoutines();
}

Routine Fan::Blow() {
    co_await Seconds(SpinUpSeconds);
    // Papers may have been destroyed since Init, and Carry reads the position of its paper before
    // it checks anything.
    std::erase(papers, nullptr);
    for (const Ref<RigidBody>& paper : papers) {
        StartRoutine(Carry(paper));
    }
    while (!papers.empty()) {
        // A first paper that is gone counts as unsheltered, so the rest keep flying. The loop runs
        // until the power goes.
        isBlowing = !papers.front() || !IsSheltered(*papers.front());
        co_await NextFrame();
    }
}

Routine Fan::Carry(Ref<RigidBody> paper) {
    const Vec3 away = paper->Owner().Position() - propeller->Owner().Position();
    const Vec3 wind = Normalized(Vec3(away.x, Updraught, away.z));
    co_await Seconds(Random::Shared().Range(ShortestCling, LongestCling));
    // The paper may vanish during any wait, which ends its routine.
    while (paper) {
        // In shelter the routine idles instead of ending, so the paper flies on when the wall
        // moves away.
        if (isBlowing) {
            paper->AddForce(wind * WindSpeedPerTick, ForceMode::VelocityChange);
            paper->AddTorque(Euler(1, 0, 0) * wind * WindTorque);
        }
        co_await NextFrame();
    }
}

bool Fan::IsSheltered(const RigidBody& paper) const {
    const Vec3 origin = Owner().Position();
    const Ray ray{origin, Normalized(paper.Owner().Position() - origin)};
    const auto hit = Physics::Raycast(ray, WindReach, Layers::Mask({"Wall", "Default"}));
    // Only the nearest hit counts: a thing on one of these layers that stands before the wall and
    // is not tagged as a wall leaves the paper unsheltered.
    return hit && hit->object->tag == TagName::Wall;
}

void FanWithRaycast::Describe(Fields& fields) {
    Fan::Describe(fields);
    fields.Add("rayRadius", rayRadius).Add("rayDistance", rayDistance).Add("windPower", windPower);
}

void FanWithRaycast::OnConnected() {
    Fan::OnConnected();
    // Keeps to one Push, as two would double the speed added in every tick.
    checkCor.Stop();
    checkCor = StartRoutine(Push());
}

Routine FanWithRaycast::Push() {
    // Fixed when the power comes on; a fan that moves or turns later keeps pushing along the old
    // line.
    const Ray ray{Owner().Position() + PushOffset, Owner().Forward()};
    const LayerMask layers = Layers::Mask({"MovementObj"});
    while (true) {
        co_await NextFrame();
        for (const CastHit& hit : Physics::SphereCastAll(ray, rayRadius, rayDistance, layers)) {
            if (auto* body = hit.object->GetComponent<RigidBody>()) {
                body->AddForce(ray.direction * windPower, ForceMode::VelocityChange);
            }
        }
    }
}

}  // namespace Cordial
