#pragma once

#include "game/stage/NoBatteryObject.h"

namespace Cordial {

class Animator;
class ParticleSystem;

/// Stands frozen in its first pose until it gets power, does its job once, and stays done without its plug.
class KitchenAppliance : public NoBatteryObject {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Init() override;
    void OnDisconnected() override {}

protected:
    static constexpr float FirstPose = 0.1f;  ///< Normalised time.

    void Unfreeze();

    Ref<Animator> anim;
    Ref<ParticleSystem> particle;

private:
    RoutineHandle freezing;
};

}  // namespace Cordial
