/*
 * Eases its object towards the target's position plus the offset taken in Start.
 */
#include "game/camera/CameraController.h"

#include "engine/assets/Fields.h"

namespace Cordial {

REGISTER_COMPONENT(CameraController);

void CameraController::Describe(Fields& fields) {
    fields.Add("speed", speed).Require("target", target);
}

void CameraController::Start() {
    startDistance = Owner().Position() - target->Position();
}

void CameraController::LateUpdate() {
    if (target) {
        // At speed 20, a frame of 0.02 seconds closes 0.4 of the remaining gap.
        Owner().SetPosition(Lerp(Owner().Position(), target->Position() + startDistance, speed * Time::Delta()));
    }
}

}  // namespace Cordial
