#pragma once

#include "engine/scene/Component.h"

namespace Cordial::QuarryUtilities {

/// Turns about the upright axis to face the main camera.
class BillboardSprite : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    SceneObject& CameraTransform();
    void LookTarget();

private:
    Ref<SceneObject> cameraTransform;
    float updateIntervalTime = 0.05f;
    float t = 0;  ///< Seconds since the last turn.
};

}  // namespace Cordial::QuarryUtilities
