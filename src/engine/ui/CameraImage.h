#pragma once

#include "engine/ui/Image.h"

namespace Cordial {

class Camera;

/// An image of what a camera with a target sees: the way to show a model inside a window.
class CameraImage : public Image {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    Ref<Camera> camera;
};

}  // namespace Cordial
