#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

/// Follows another object closely, and rights itself as it goes.
class SyncTransform : public Component {
public:
    void Describe(Fields& fields) override;
    void FixedUpdate() override;

    void SetTarget(SceneObject* value) { target = value; }

private:
    Ref<SceneObject> target;
};

}  // namespace Cordial
