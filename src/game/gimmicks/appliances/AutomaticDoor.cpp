/*
 * Slides two door leaves apart while there is power and together when it goes. Both handlers stop
 * the running slide first, and Slide starts from where the leaves are, so a change midway turns
 * them round without a jump.
 */
#include "game/gimmicks/appliances/AutomaticDoor.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "utility/easing/Easing.h"
#include "utility/math/TransformExtentions.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(AutomaticDoor);

namespace {

using TransformExtentions::SetLocalPositionX;

constexpr float SlideSeconds = 0.5f;

}  // namespace

void AutomaticDoor::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Require("left", left).Require("right", right).Require("closeCollision", closeCollision);
    fields.Add("openPositionX", openPositionX);
}

void AutomaticDoor::OnBuilt() {
    // The door must be built closed. Only the right leaf is read, and the left one mirrors it: at
    // 2 for the right, the left stands at -2.
    closePositionX = right->LocalPosition().x;
}

void AutomaticDoor::Init() {
    NoBatteryObject::Init();
    InitRope();
    IsConnecting = true;
}

void AutomaticDoor::OnConnected() {
    // Also drops a Close under way, which would otherwise block the doorway again at its end.
    StopAllRoutines();
    closeCollision->SetEnabled(false);
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(Slide(openPositionX));
    } else {
        // An inactive object runs no routine, so the leaves are placed at once.
        SetLocalPositionX(*left, -openPositionX);
        SetLocalPositionX(*right, openPositionX);
    }
}

void AutomaticDoor::OnDisconnected() {
    StopAllRoutines();
    StartRoutine(Close());
}

Routine AutomaticDoor::Slide(float toX) {
    const float leftX = left->LocalPosition().x;
    const float rightX = right->LocalPosition().x;
    co_await QBUtilities::FloatLerp(SlideSeconds, [&](float t) {
        SetLocalPositionX(*left, Lerp(leftX, -toX, Easing::InCubic(t)));
        SetLocalPositionX(*right, Lerp(rightX, toX, Easing::InCubic(t)));
    });
}

Routine AutomaticDoor::Close() {
    co_await Slide(closePositionX);
    // Blocks the way only once the leaves have met.
    closeCollision->SetEnabled(true);
}

}  // namespace Cordial
