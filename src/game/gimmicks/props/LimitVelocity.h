#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

class RigidBody;

/// Holds its body to a top speed.
class LimitVelocity : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;

private:
    float maxPower = 10;  ///< Units a second.
    Ref<RigidBody> body;
};

}  // namespace Cordial
