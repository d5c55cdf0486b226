#pragma once

#include "engine/physics/RigidBody.h"
#include "game/stage/StageObject.h"

namespace Cordial {

/// An iron block. A magnet drags it; else it stands fast unless a pushing hand, or a block loosened by one, touches it.
class MagnetBlock : public StageObject {
public:
    void Awake() override;
    void OnCollisionStay(const Collision& collision) override;
    void LateUpdate() override;

    void SetMovable(bool isMovable);
    static bool IsMovableBlock(const SceneObject& object);

    bool IsMovable = false;
    float accel = 0;  ///< Builds up while a magnet pulls it.

private:
    Ref<RigidBody> body;
    Constraints defaultConstraints;
    bool isStay = false;
    int count = 0;  ///< Ticks for which it has been loose and untouched, in all.
};

}  // namespace Cordial
