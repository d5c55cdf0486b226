#pragma once

#include "game/gimmicks/machines/Machine.h"

namespace Cordial {

class DustCleaner;
class ParticleSystem;

namespace QuarryUtilities {
class IsRendered;
}

/// A robot vacuum. Once it has had power it drives straight on, until it hits something or leaves the view.
class AutoCleaner : public Machine {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnConnected() override;

    bool IsRendererd() const;
    void Halt();

private:
    Routine Drive();
    Routine Lurch(Vec3 direction);
    bool Ignores(const SceneObject& other) const;
    void OnCollided(const Collision& collision);

    Ref<DustCleaner> cleanerModel;
    float speed = 4;  ///< Units a tick.
    float repulsionPower = 20;
    Ref<ParticleSystem> rumbaEff;
    Ref<QuarryUtilities::IsRendered> isRendererd;
    bool isMoved = false;
    bool isGameOver = false;
};

}  // namespace Cordial
