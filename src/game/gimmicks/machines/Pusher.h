#pragma once

#include "game/gimmicks/machines/Machine.h"

namespace Cordial {

class RigidBody;

/// Shoves a hand out along its -x while it has power. Only a hand on its way out loosens magnet blocks.
class Pusher : public Machine {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnConnected() override;
    void OnDisconnected() override;

    /// The target is the hand's local x.
    Routine HandAnimation(float targetZ, Action<> callback = {});

private:
    Ref<SceneObject> handTransform;
    Ref<SceneObject> exHandTransform;  ///< The rod behind the hand, as long as `blockSize` at scale 1.
    float blockSize = 3;               ///< How far it pushes.
    Ref<RigidBody> body;               ///< Held fast in every way.
    Vec3 defaultHandPosition{};
};

}  // namespace Cordial
