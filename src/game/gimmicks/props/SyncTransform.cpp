/*
 * Each physics step closes a share of the gap to the target's position and of the tilt from no
 * rotation; without a target the object stays put.
 */
#include "game/gimmicks/props/SyncTransform.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace Cordial {

REGISTER_COMPONENT(SyncTransform);

namespace {

constexpr float FollowRate = 55;

}  // namespace

void SyncTransform::Describe(Fields& fields) {
    fields.Add("target", target);
}

void SyncTransform::FixedUpdate() {
    if (!target) {
        return;
    }
    // A step of 0.01 seconds gives a share of 0.55, just over half the gap.
    const float share = FollowRate * Time::Delta();
    Owner().SetPosition(Lerp(Owner().Position(), target->Position(), share));
    Owner().SetRotation(Lerp(Owner().Rotation(), NoRotation, share));
}

}  // namespace Cordial
