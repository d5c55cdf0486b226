/*
 * Wraps the particle system on the same object, with ways to play it, place it and be called back
 * at its end. System finds the component on demand, so playing works even before Awake has run.
 */
#include "game/gimmicks/effects/BaseEffect.h"

#include "engine/particles/ParticleSystem.h"

namespace Cordial {

REGISTER_COMPONENT(BaseEffect);

void BaseEffect::InitEffect() {
    MyEffect = GetComponent<ParticleSystem>();
}

ParticleSystem& BaseEffect::System() {
    if (!MyEffect) {
        InitEffect();
    }
    return *MyEffect;
}

void BaseEffect::Init() {
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalRotation(NoRotation);
    Owner().SetLocalScale(Vec3(1));
}

void BaseEffect::Play() {
    System().Play();
}

void BaseEffect::Play(Action<> onFinish) {
    Play();
    // Drops the wait of an earlier Play, and its callback with it. The particles are started
    // before the new wait, or LateAction could find nothing playing and call back at once.
    lateCor.Stop();
    lateCor = StartRoutine(LateAction(std::move(onFinish)));
}

void BaseEffect::Play(Action<> onFinish, Vec3 position) {
    Owner().SetPosition(position);
    Play(std::move(onFinish));
}

void BaseEffect::Stop() {
    if (MyEffect) {
        MyEffect->Stop();
    }
}

void BaseEffect::Emit(int count) {
    System().Emit(count);
}

Routine BaseEffect::LateAction(Action<> act) {
    co_await Until([this] { return !System().IsPlaying(); });
    if (act) {
        act();
    }
}

void BaseEffect::PlayEffect(Vec3 position, int count) {
    Owner().SetPosition(position);
    if (count != 0) {
        Emit(count);
    } else {
        Play();
    }
}

void BaseEffect::UpdateColor(Color newColor) {
    // Replaces the whole list, so just this one colour is left.
    System().startColors = {newColor};
}

}  // namespace Cordial
