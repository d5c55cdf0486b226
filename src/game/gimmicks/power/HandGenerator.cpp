/*
 * Turns cranking by touch into power for the plug, given once. Plugging in only links plug and
 * socket; Update then adds up the time a finger holds the generator, and OnCharged fires the
 * plug's event when that is enough. From then on `isCharged` shuts Update off and the handle turns
 * by itself.
 */
#include "game/gimmicks/power/HandGenerator.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/stage/MyRope.h"
#include "game/stage/Plug.h"
#include "utility/input/TouchGetter.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(HandGenerator);

namespace {

constexpr float TouchRange = 100;
constexpr float ChargeSeconds = 0.1f;
constexpr float EnergyInterval = 0.5f;
constexpr float EnergyTravelSeconds = 1;

}  // namespace

void HandGenerator::Describe(Fields& fields) {
    PlugSocket::Describe(fields);
    fields.Require("handle", handle).Add("chargeParticle", chargeParticle).Require("sparkParticle", sparkParticle);
    fields.Require("rope", rope).Add("speed", speed).Require("pool", pool);
}

void HandGenerator::Start() {
    rope->Init();
    mainCamera = Camera::Main();
}

void HandGenerator::Update() {
    if (isCharged) {
        return;
    }
    const TouchInfo touch = TouchGetter::GetTouch();
    if (touch == TouchInfo::Began && IsTouchingGenerator()) {
        isClick = true;
        StartRoutine(EnergyAnimation());
    } else if (touch == TouchInfo::Touching && isClick && IsTouchingGenerator()) {
        TurnHandle();
        // Lifting the finger doesn't reset this, so short cranks add up: 0.06 and 0.05 seconds
        // together pass the limit of 0.1.
        chargePower += Time::Delta();
        if (chargePower > ChargeSeconds) {
            OnCharged();
        }
    } else if (touch == TouchInfo::Ended) {
        isClick = false;
    }
}

void HandGenerator::PlugIn(Plug* plug) {
    if (!plug) {
        return;
    }
    IsConnecting = true;
    DrawIn(*plug);
    ConnectingPlug = plug;
    // Both sides are linked here because OnCharged finds its plug through `ConnectingPlug`.
    plug->ConnectingSocket = this;
}

bool HandGenerator::IsTouchingGenerator() const {
    const Ray finger = mainCamera->ScreenPointToRay(TouchGetter::GetTouchPositon());
    return Physics::Raycast(finger, TouchRange, Layers::Mask({"HandGenerator"})).has_value();
}

void HandGenerator::TurnHandle() {
    // Multiplying on the right turns the handle about its own forward axis; a tick of 0.02 seconds
    // gives 6 degrees at speed 300.
    handle->SetLocalRotation(handle->LocalRotation() * AngleAxis(speed * Time::Delta(), Axis::Forward));
}

void HandGenerator::OnCharged() {
    // Charge gathered without a plug isn't lost: it stays over the limit, so the first tick of
    // cranking after a plug-in gives power.
    if (!ConnectingPlug) {
        return;
    }
    ConnectingPlug->OnConnected.Invoke();
    isCharged = true;
    sparkParticle->SetActive(true);
    // The callback always returns true, so the turning has no end of its own.
    MonobehaviourExtentsions::While(*this, [this] {
        TurnHandle();
        return true;
    });
}

Routine HandGenerator::EnergyAnimation() {
    // Each energy has its own routine because it travels for 1 second and a new one leaves every
    // half second, so they overlap.
    while (IsTouchingGenerator()) {
        StartRoutine(SendEnergy());
        co_await Seconds(EnergyInterval);
    }
    // Once the finger is found off the generator, cranking needs a touch that begins on it anew.
    isClick = false;
}

Routine HandGenerator::SendEnergy() {
    const Ref<PoolMonoBehaviour> energy = pool->GetInstance();
    co_await QBUtilities::FloatLerp(EnergyTravelSeconds, [&](float t) {
        // Runs from the rope's end to its start, that is from the crank to the socket.
        energy->Owner().SetPosition(Lerp(rope->end->Position(), rope->first->Position(), t));
    });
    pool->ReturnInstance(*energy);
}

}  // namespace Cordial
