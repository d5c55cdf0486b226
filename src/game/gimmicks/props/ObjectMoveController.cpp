/*
 * Awake gathers the stage objects below, and Start gives each of them an endless routine of its
 * own that moves it in local space. The time of a leg follows from its distance, so objects that
 * start in different places keep the same speed but not the same phase.
 */
#include "game/gimmicks/props/ObjectMoveController.h"

#include "engine/assets/Fields.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(ObjectMoveController);

void ObjectMoveController::Describe(Fields& fields) {
    fields.Add("width", width).Add("speed", speed);
}

void ObjectMoveController::Awake() {
    const std::vector<StageObject*> found = GetComponentsInChildren<StageObject>();
    objects.assign(found.begin(), found.end());
}

void ObjectMoveController::Start() {
    for (StageObject* object : objects) {
        // The controller is a stage object too; were it moved, it would carry its children along a
        // second time.
        if (object && object != this) {
            StartRoutine(Loop(object->Owner()));
        }
    }
}

Routine ObjectMoveController::Loop(Ref<SceneObject> moved) {
    Vec3 target = moved->LocalPosition();
    // Only x changes sign; y and z stay as first read. From x = 2 with width and speed 5, the
    // first leg takes 3 / 5 = 0.6 seconds and later ones 10 / 5 = 2.
    for (target.x = width;; target.x = -target.x) {
        co_await Move(moved, target);
        co_await NextFrame();
    }
}

Routine ObjectMoveController::Move(Ref<SceneObject> moved, Vec3 target) {
    const Vec3 from = moved->LocalPosition();
    return QBUtilities::FloatLerp(glm::distance(from, target) / speed,
                                  [=](float t) { moved->SetLocalPosition(Lerp(from, target, t)); });
}

}  // namespace Cordial
