/*
 * Bakes once: Bake frees the animator, waits half a second, then sets off sound, vibration and
 * particles and sets IsConnecting. Nothing here clears that flag or isBaked, so the toaster stays
 * done.
 */
#include "game/gimmicks/appliances/Toaster.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "utility/feedback/AudioManager.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/feedback/ParticleManager.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(Toaster);

namespace {

constexpr float BakeSeconds = 0.5f;
constexpr float SoundVolume = 0.05f;

}  // namespace

void Toaster::Describe(Fields& fields) {
    KitchenAppliance::Describe(fields);
    fields.Require("col", col);
}

void Toaster::OnConnected() {
    if (!isBaked) {
        StartRoutine(Bake());
    }
}

Routine Toaster::Bake() {
    Unfreeze();
    // Off for good, since nothing here enables it again.
    col->SetEnabled(false);
    co_await Seconds(BakeSeconds);

    // Set at the pop, after the wait; from then on OnConnected starts no further bake.
    isBaked = true;
    AudioManager::Instance()->PlayOneShot("Toaster", SoundVolume);
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactMedium);
    particle->Play();
    ParticleManager::Instance()->PlayOneShot("CompleteEff", Owner().Position() + Axis::Up);
    IsConnecting = true;
}

}  // namespace Cordial
