#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Cordial {

class ParticleSystem;

/// A particle effect that is placed in a template, and not played by name. It wraps the system on its own object.
class BaseEffect : public Component {
public:
    void Awake() override { InitEffect(); }

    void InitEffect();
    /// Puts it on its parent, unturned and unscaled.
    void Init();

    void Play();
    /// Calls back when the last particle has gone. Only the latest callback is kept.
    void Play(Action<> onFinish);
    void Play(Action<> onFinish, Vec3 position);
    /// The particles live out their lives.
    void Stop();
    void Emit(int count);
    Routine LateAction(Action<> act);

    virtual void PlayEffect() {}
    /// Emits so many particles at a world position; with none, it plays there.
    virtual void PlayEffect(Vec3 position, int count);
    template <class T>
    void PlayEffect(const T& /*param*/) {}
    virtual void UpdateColor(Color newColor);

    Ref<ParticleSystem> MyEffect;

private:
    ParticleSystem& System();

    RoutineHandle lateCor;
};

}  // namespace Cordial
