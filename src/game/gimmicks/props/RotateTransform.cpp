/*
 * Each frame adds a small turn scaled by the frame time, and normalizes the result so that
 * rounding does not distort the rotation.
 */
#include "game/gimmicks/props/RotateTransform.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace Cordial {

REGISTER_COMPONENT(RotateTransform);

void RotateTransform::Describe(Fields& fields) {
    fields.Add("angle", angle).Add("speed", speed);
}

void RotateTransform::Update() {
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Euler(angle * speed * Time::Delta())));
}

}  // namespace Cordial
