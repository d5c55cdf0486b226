#pragma once

#include "game/stage/PlugSocket.h"
#include "utility/pools/ObjectPool.h"

namespace Cordial {

class Camera;
class MyRope;
class ParticleSystem;

/// A socket that is dead until a finger cranks it. It powers one plug, once.
class HandGenerator : public PlugSocket {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void PlugIn(Plug* plug) override;

    /// Any generator counts.
    bool IsTouchingGenerator() const;
    void OnCharged();
    Routine EnergyAnimation();

private:
    void TurnHandle();
    Routine SendEnergy();

    Ref<SceneObject> handle;
    Ref<ParticleSystem> chargeParticle;
    Ref<SceneObject> sparkParticle;
    Ref<MyRope> rope;   ///< From the socket to the crank.
    float speed = 300;  ///< Degrees a second.
    Ref<QuarryUtilities::ObjectPool<>> pool;
    float chargePower = 0;  ///< Seconds of cranking so far.
    bool isCharged = false;
    bool isClick = false;  ///< The touch began on the generator.
    Ref<Camera> mainCamera;
};

}  // namespace Cordial
