#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

/// Follows a target smoothly, at the distance at which it began.
class CameraController : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

private:
    float speed = 20;
    Ref<SceneObject> target;
    Vec3 startDistance{};
};

}  // namespace Cordial
