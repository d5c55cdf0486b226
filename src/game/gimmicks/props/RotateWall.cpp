/*
 * The first machine to enter the trigger starts a routine that waits, swings the wall by addY
 * degrees about y with a slowing pace, and then enables the box collider. The flag is not cleared
 * afterwards, so later machines have no effect.
 */
#include "game/gimmicks/props/RotateWall.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "utility/core/TagName.h"
#include "utility/easing/Easing.h"
#include "utility/math/TransformExtentions.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(RotateWall);

namespace {

constexpr float DelaySeconds = 0.1f;
constexpr float TurnSeconds = 0.5f;

}  // namespace

void RotateWall::Describe(Fields& fields) {
    fields.Require("box", box).Add("addY", addY);
}

void RotateWall::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so that other objects do not use up the only turn.
    if (other.Owner().tag == TagName::MovementObj && !std::exchange(isAnimated, true)) {
        StartRoutine(Turn());
    }
}

Routine RotateWall::Turn() {
    // Both ends of the turn are measured from this one reading: 30 with addY at 90 ends at 120.
    const float startY = Owner().EulerAngles().y;
    co_await Seconds(DelaySeconds);
    co_await QBUtilities::FloatLerp(TurnSeconds, [this, startY](float t) {
        TransformExtentions::SetRotationY(Owner(), Lerp(startY, startY + addY, Easing::OutQuad(t)));
    });
    box->SetEnabled(true);
}

}  // namespace Cordial
