/*
 * Drives the car with one endless routine that power starts and its loss stops, each leg being a
 * timed lerp from wherever the car stands.
 */
#include "game/gimmicks/machines/MiniCar.h"

#include "engine/assets/Fields.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(MiniCar);

void MiniCar::Describe(Fields& fields) {
    Machine::Describe(fields);
    fields.Add("moveSpeed", moveSpeed).Require("carTransform", carTransform);
    fields.Require("startPoint", startPoint).Require("endPoint", endPoint);
}

void MiniCar::OnConnected() {
    StartRoutine(Move());
}

Routine MiniCar::Move() {
    while (true) {
        // The direction flips only after a finished leg, so a car stopped halfway sets out for the
        // same end again.
        co_await MoveAtPosition((isMoveFoward ? startPoint : endPoint)->Position());
        isMoveFoward = !isMoveFoward;
        co_await NextFrame();
    }
}

Routine MiniCar::MoveAtPosition(Vec3 target) {
    const Vec3 from = carTransform->Position();
    // Time follows from distance, which keeps the pace even: at speed 6, 12 units take 2 seconds.
    return QBUtilities::FloatLerp(glm::distance(from, target) / moveSpeed,
                                  [this, from, target](float t) { carTransform->SetPosition(Lerp(from, target, t)); });
}

}  // namespace Cordial
