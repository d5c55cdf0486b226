/*
 * Adds a short circuit to the smoke clearing it inherits. The base sets isEnd once the damp starts
 * to leave; until then a plug put into the stage's first socket sparks, is thrown out and ends the
 * game.
 */
#include "game/gimmicks/air/Dryer.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/MyEffector.h"
#include "game/loop/MyGameManager.h"
#include "game/stage/Plug.h"
#include "game/stage/PlugSocket.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "utility/easing/Easing.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(Dryer);

namespace {

constexpr float SparkSeconds = 0.5f;
constexpr Vec3 Kick{0, 0, -10};

}  // namespace

void Dryer::Describe(Fields& fields) {
    SmokeClearer::Describe(fields);
    fields.Require("thunderParticle", thunderParticle).Require("explosionParticle", explosionParticle);
}

void Dryer::Init() {
    SmokeClearer::Init();
    // The stage must have at least one socket, as at() throws otherwise.
    socket = StageGenerator::Instance()->CurrentStage->sockets.at(0);
    socket->OnPlugIn.AddListener(*this, [this](Plug& victim) {
        if (!isEnd) {
            StartRoutine(ShortCircuit(victim));
        }
    });
}

float Dryer::Drift(float t) const {
    // Negative, so the clouds are blown away from the propeller: halfway through, at t = 0.5, the
    // share is -0.25.
    return -Easing::InQuad(t);
}

Routine Dryer::ShortCircuit(Ref<Plug> victim) {
    IsConnecting = false;  // Or the dryer, as the last plug into the wet socket, would clear the stage before it blows.
    thunderParticle->Play();
    co_await Seconds(SparkSeconds);

    // The plug may have gone during the wait.
    if (victim) {
        victim->OnDisconnected.Invoke();
        // A kinematic body ignores forces, so this comes before the kick.
        victim->Body->SetKinematic(false);
        victim->Body->AddForce(Kick, ForceMode::VelocityChange);
    }
    MyEffector::Instance()->cameraShake->Shake();
    explosionParticle->Play();
    MyGameManager::Instance()->OnGameOver(*this);
}

}  // namespace Cordial
