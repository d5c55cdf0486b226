/*
 * Adds up frame time and turns the sprite toward the main camera once the interval has passed.
 */
#include "utility/rendering/BillboardSprite.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(BillboardSprite);

void BillboardSprite::Describe(Fields& fields) {
    fields.Add("updateIntervalTime", updateIntervalTime);
}

void BillboardSprite::Update() {
    t += Time::Delta();
    if (t > updateIntervalTime) {
        LookTarget();
        t = 0;
    }
}

SceneObject& BillboardSprite::CameraTransform() {
    // Looked up again once the remembered camera object is gone.
    if (!cameraTransform) {
        cameraTransform = Ref<Camera>(Camera::Main())->Owner();
    }
    return *cameraTransform;
}

void BillboardSprite::LookTarget() {
    // Zeroing y drops the height difference, so the sprite stays upright.
    Owner().SetRotation(LookRotation((CameraTransform().Position() - Owner().Position()) * Vec3(1, 0, 1)));
}

}  // namespace Cordial::QuarryUtilities
