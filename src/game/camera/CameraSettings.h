#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

class Camera;

/// The rig of the stage camera: its tilt, its distance, and a field of view that widens on a narrow screen.
class CameraSettings : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// Also after every change of the screen's size, so that a window that is resized frames as one opened so.
    void Refresh();
    SceneObject& GetCameraTf() const;

    float distanceZ = 10;  ///< The camera's z within the rig.

private:
    float FittedFieldOfView() const;

    float angleX = 0;
    float fieldOfView = 60;
    float minFOVCanvasX = 1100;  ///< On a canvas at least this wide, the field of view is used as it is.
    Ref<Camera> camera;
};

}  // namespace Cordial
