/*
 * Runs the blender's one job. Power starts Blend, which unfreezes the animator, drives the clip by
 * hand beside sound, shake and particles, and sets IsConnecting only once the clip is through.
 * From then on isBlended turns later connections away.
 */
#include "game/gimmicks/appliances/Blender.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/feedback/ParticleManager.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(Blender);

namespace {

constexpr float MaxAnimTime = 0.75f;
constexpr float RunDownSeconds = 0.3f;
constexpr ShakeStyle Rattle{.strength = 0.3f, .vibrato = 100};
constexpr Vec3 CheerOffset{0, 3, 0};

}  // namespace

void Blender::OnConnected() {
    if (!isBlended) {
        StartRoutine(Blend());
    }
}

Routine Blender::Blend() {
    Unfreeze();
    sound.PlayOneShot();
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactLight);
    tweener = Tween::Shake(Owner(), MaxAnimTime + RunDownSeconds, Rattle);
    particle->Play();
    co_await QBUtilities::FloatLerp(MaxAnimTime, [this](float) {
        currentAnimTime += Time::Delta();
        // currentAnimTime starts at 0.1, so the pose goes on from about 0.1 / 0.75 = 0.13 and is
        // complete after some 0.65 s; the clamp holds it there for the rest of the 0.75 s.
        anim->SetNormalizedTime(Clamp01(currentAnimTime / MaxAnimTime));
    });

    IsConnecting = true;
    isBlended = true;
    particle->Stop();
    co_await Seconds(RunDownSeconds);

    sound.Return();
    ParticleManager::Instance()->PlayOneShot("CompleteEff", Owner().Position() + CheerOffset);
    MyVibrationManager::Instance().Vibrate(VibrationType::NotificationSuccess);
}

}  // namespace Cordial
