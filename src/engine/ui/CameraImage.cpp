/*
 * Shows a camera's target by taking its texture once, on waking; Image prefers that texture to any
 * sprite.
 */
#include "engine/ui/CameraImage.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

namespace Cordial {

REGISTER_COMPONENT(CameraImage);

void CameraImage::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Require("camera", camera);
}

void CameraImage::Awake() {
    Image::Awake();
    texture = camera->TargetTexture();
}

}  // namespace Cordial
