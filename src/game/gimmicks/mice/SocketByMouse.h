#pragma once

#include "engine/assets/Assets.h"
#include "game/stage/PlugSocket.h"

namespace Cordial {

class Animator;
class Material;
class MyRope;
class ParticleSystem;

/// A socket with a mouse on guard, which gnaws whatever is plugged in unless a wall is in its way.
class SocketByMouse : public PlugSocket {
public:
    void Describe(Fields& fields) override;
    void PlugIn(Plug* plug) override;

    Routine GameOverAnimation();

private:
    bool IsShielded() const;
    void FlashCable();

    Ref<SceneObject> mouseTransform;
    Ref<Animator> anim;
    AssetRef<Material> damageMat;
    Ref<ParticleSystem> smokeParticle;
    Vec3 ropePos{};  ///< Where it bites.
    Ref<MyRope> rope;
};

}  // namespace Cordial
