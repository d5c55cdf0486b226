/*
 * After the frame's updates, shortens a velocity that is too long to maxPower and keeps its
 * direction: with a limit of 10, (0, 0, 20) becomes (0, 0, 10).
 */
#include "game/gimmicks/props/LimitVelocity.h"

#include "engine/assets/Fields.h"
#include "engine/physics/RigidBody.h"

namespace Cordial {

REGISTER_COMPONENT(LimitVelocity);

void LimitVelocity::Describe(Fields& fields) {
    fields.Add("maxPower", maxPower);
}

void LimitVelocity::Awake() {
    body = GetComponent<RigidBody>();
}

void LimitVelocity::LateUpdate() {
    if (glm::length(body->Velocity()) > maxPower) {
        body->SetVelocity(Normalized(body->Velocity()) * maxPower);
    }
}

}  // namespace Cordial
