/*
 * Moves the hand with one eased routine, out to its rest x less `blockSize` on power and back to
 * rest without it. The object's tag tells magnet blocks which way it goes: it is Pusher only on
 * the way out.
 */
#include "game/gimmicks/machines/Pusher.h"

#include "engine/assets/Fields.h"
#include "engine/physics/RigidBody.h"
#include "utility/core/TagName.h"
#include "utility/easing/Easing.h"
#include "utility/math/TransformExtentions.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(Pusher);

namespace {

constexpr float HandSpeed = 10;

}  // namespace

void Pusher::Describe(Fields& fields) {
    Machine::Describe(fields);
    fields.Require("handTransform", handTransform).Require("exHandTransform", exHandTransform);
    fields.Add("blockSize", blockSize);
}

void Pusher::Awake() {
    defaultHandPosition = handTransform->LocalPosition();
    body = Owner().GetOrAddComponent<RigidBody>();
    body->constraints = Constraints::FreezeAll();
    Owner().tag = TagName::MovementObj;
}

void Pusher::OnConnected() {
    // A return still under way would fight the new routine over the hand.
    StopAllRoutines();
    Owner().tag = TagName::Pusher;
    StartRoutine(HandAnimation(defaultHandPosition.x - blockSize, [this] { Owner().tag = TagName::MovementObj; }));
}

void Pusher::OnDisconnected() {
    StopAllRoutines();
    // A stopped routine never reaches its callback, so the tag has to be put back here too.
    Owner().tag = TagName::MovementObj;
    StartRoutine(HandAnimation(defaultHandPosition.x));
}

Routine Pusher::HandAnimation(float targetZ, Action<> callback) {
    const float startX = handTransform->LocalPosition().x;
    const float startScale = exHandTransform->LocalScale().x;
    // Time follows from the way left: 3 units take 0.3 seconds, a hand caught halfway 0.15.
    co_await QBUtilities::FloatLerp(std::abs(targetZ - startX) / HandSpeed, [&](float t) {
        const float share = Easing::InQuad(t);
        // With a rest x of 0 and a `blockSize` of 3, a target of -3 gives scale 1 and a target of
        // 0 gives 0.
        TransformExtentions::SetLocalScaleX(*exHandTransform, Lerp(startScale, targetZ / -blockSize, share));
        TransformExtentions::SetLocalPositionX(*handTransform, Lerp(startX, targetZ, share));
    });
    if (callback) {
        callback();
    }
}

}  // namespace Cordial
