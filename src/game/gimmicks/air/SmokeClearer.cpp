/*
 * Waits for the propeller to spin up, then stops the smoke and moves each cloud in its own Carry
 * routine. The subclass decides through Drift which way the clouds go. ClearSmoke sets isEnd
 * before the first cloud moves, and from then on losing the power no longer halts them.
 */
#include "game/gimmicks/air/SmokeClearer.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/gimmicks/props/RotateTransform.h"
#include "utility/easing/Easing.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(VentilationFan);

namespace {

constexpr float SpinUpSeconds = 0.1f;
// Seconds before a cloud begins to move.
constexpr float ShortestLinger = 0.5f;
constexpr float LongestLinger = 0.8f;
constexpr float DriftSpeed = 3;

}  // namespace

void SmokeClearer::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Require("propeller", propeller).Require("smokeParticles", smokeParticles);
}

void SmokeClearer::Init() {
    NoBatteryObject::Init();
    InitRope();
}

void SmokeClearer::OnConnected() {
    NoBatteryObject::OnConnected();
    propeller->SetEnabled(true);
    StartRoutine(ClearSmoke());
}

void SmokeClearer::OnDisconnected() {
    NoBatteryObject::OnDisconnected();
    propeller->SetEnabled(false);
    // Unplugged during the spin-up, it clears nothing and can start anew at the next connection.
    if (!isEnd) {
        StopAllRoutines();
    }
}

Routine SmokeClearer::ClearSmoke() {
    co_await Seconds(SpinUpSeconds);
    // Clouds that are already on their way are left to it.
    if (std::exchange(isEnd, true)) {
        co_return;
    }
    for (const Ref<ParticleSystem>& smoke : smokeParticles) {
        smoke->Stop();
        StartRoutine(Carry(smoke->Owner()));
    }
}

Routine SmokeClearer::Carry(Ref<SceneObject> cloud) {
    co_await Seconds(Random::Shared().Range(ShortestLinger, LongestLinger));
    const Vec3 start = cloud->Position();
    // Distance over speed gives the seconds: a cloud 6 away takes 2.
    co_await QBUtilities::FloatLerp(glm::distance(Owner().Position(), start) / DriftSpeed, [&](float t) {
        // Unclamped because a Drift may be negative, which carries the cloud away from the
        // propeller.
        cloud->SetPosition(LerpUnclamped(start, propeller->Owner().Position(), Drift(t)));
    });
    cloud->SetActive(false);
}

float VentilationFan::Drift(float t) const {
    return Clamp01(Easing::InQuad(t));
}

}  // namespace Cordial
