/*
 * Paces the model between two points with one endless routine, while Update decides in each frame
 * whether it may go on. `isMoving` tells whether that routine is running, so it must be cleared
 * whenever the routine is stopped to let Patrol start another.
 */
#include "game/gimmicks/mice/WalkMouse.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "game/gimmicks/appliances/AutomaticDoor.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(WalkMouse);

namespace {

constexpr float DoorDistance = 3;

}  // namespace

void WalkMouse::Describe(Fields& fields) {
    Mouse::Describe(fields);
    fields.Add("speed", speed).Require("startPoint", startPoint).Require("endPoint", endPoint);
}

// The base class looks from here too, so the mouse's sight travels with the model.
SceneObject& WalkMouse::mouseTransform() const {
    return anim->Owner();
}

void WalkMouse::OnEnable() {
    // If this stayed true from before, Patrol would start nothing.
    isMoving = false;
    MonobehaviourExtentsions::DelayFrame(*this, 1, [this] { Patrol(); });
}

void WalkMouse::Update() {
    // Once it hunts or is dead, its movement is no longer the patrol's business.
    if (State() != MouseState::Watching) {
        return;
    }
    if (!IsAtDoor()) {
        Patrol();
        return;
    }
    // The exchange makes the fade play once on stopping, not in every frame spent at the door.
    if (std::exchange(isMoving, false)) {
        anim->CrossFade("Locomotion", 0.1f);
    }
    StopAllRoutines();
}

bool WalkMouse::IsAtDoor() const {
    const auto hit = Physics::Raycast(Gaze(), DoorDistance, Layers::Mask({"Wall"}));
    const AutomaticDoor* door = hit ? hit->object->GetComponentInParent<AutomaticDoor>() : nullptr;
    return door && door->IsConnecting;
}

void WalkMouse::Patrol() {
    if (!isMoving) {
        StartRoutine(Move());
    }
}

Routine WalkMouse::Move() {
    isMoving = true;
    while (true) {
        co_await MoveAtPosition((isMoveFoward ? startPoint : endPoint)->Position(), false, speed);
        // Flips only after a finished leg, so a mouse held up at a door then makes for the same
        // point.
        isMoveFoward = !isMoveFoward;
        co_await NextFrame();  // A leg of no length takes no tick.
    }
}

}  // namespace Cordial
