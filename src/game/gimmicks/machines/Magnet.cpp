/*
 * Runs one routine for as long as power lasts, and in each frame lets the kind of magnet make its
 * own pull. One kind drags a block by setting its position, the other pushes coins by force and
 * collects them when they enter its trigger. The pull on a block grows through the `accel` kept on
 * the block itself, which the magnet raises and the block lets fade.
 */
#include "game/gimmicks/machines/Magnet.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "game/gimmicks/machines/MagnetBlock.h"
#include "game/stage/StageObjectCoin.h"
#include "utility/core/TagName.h"

namespace Cordial {

REGISTER_COMPONENT(Maget);
REGISTER_COMPONENT(MagnetCoinGetter);

namespace {

constexpr float CastRadius = 1;
constexpr float BlockReach = 15;
constexpr float BlockGap = 3;  ///< Between the middles, where the pull ends.
constexpr float BlockSpeed = 10;
constexpr float AccelRate = 2;
constexpr float MaxAccel = 0.5f;
constexpr float CoinReach = 30;
constexpr float CoinAcceleration = 100;

}  // namespace

void Magnet::Describe(Fields& fields) {
    Machine::Describe(fields);
    fields.Require("particle", particle);
}

void Magnet::OnConnected() {
    StartRoutine(PullBlockLoop());
    particle->Play();
}

void Magnet::OnDisconnected() {
    StopAllRoutines();
    particle->Stop();
}

// Never ends by itself; OnDisconnected has to stop it.
Routine Magnet::PullBlockLoop() {
    while (true) {
        co_await NextFrame();
        Pull();
    }
}

RigidBody* Maget::GetHitBlockBody() {
    // Walls are in the mask so that a nearer one takes the hit and shields the block behind it.
    const auto hit = Physics::SphereCast(Aim(), CastRadius, BlockReach, Layers::Mask({"MagnetBlock", "Wall"}));
    if (!hit || hit->object->Layer() == Layers::Index("Wall")) {
        return nullptr;
    }
    power = 1;
    if (auto* block = hit->object->GetComponent<MagnetBlock>()) {
        // Gains 2 a second here while the block's LateUpdate takes off 1, so a steady pull reaches
        // the cap of 0.5 in about half a second.
        block->accel = std::min(block->accel + AccelRate * Time::Delta(), MaxAccel);
        power += block->accel;
    }
    return hit->collider->Body();
}

void Maget::Pull() {
    // The cast comes before the gap test, so a block already held close goes on building up its
    // `accel`.
    const RigidBody* body = GetHitBlockBody();
    if (!body || glm::distance(body->Owner().Position(), Owner().Position()) < BlockGap) {
        return;
    }
    // The step is taken in the block's own axes, so a turned block slides off at that angle.
    SceneObject& block = body->Owner();
    // `power` counts twice: at 1 the block moves 10 units a second, at the top of 1.5 it moves 10
    // * 2.25 = 22.5.
    const Vec3 step = Owner().Forward() * (-BlockSpeed * Time::Delta() * power * power);
    block.SetPosition(block.Position() + block.Rotation() * step);
}

std::vector<RigidBody*> MagnetCoinGetter::GetHitBlockBody() {
    std::vector<RigidBody*> bodies;
    for (const CastHit& hit : Physics::SphereCastAll(Aim(), CastRadius, CoinReach, Layers::Mask({"Default"}))) {
        if (hit.object->tag == TagName::Coin && hit.collider->Body()) {
            bodies.push_back(hit.collider->Body());
        }
    }
    return bodies;
}

void MagnetCoinGetter::Pull() {
    for (RigidBody* body : GetHitBlockBody()) {
        // A kinematic body ignores forces, so this must come before the push.
        body->SetKinematic(false);
        body->AddForce(Owner().Forward() * -CoinAcceleration, ForceMode::Acceleration);
    }
}

void MagnetCoinGetter::OnTriggerEnter(Collider& other) {
    if (auto* coin = other.GetComponent<StageObjectCoin>(); coin && other.Owner().tag == TagName::Coin) {
        coin->GetCoin();
    }
}

}  // namespace Cordial
