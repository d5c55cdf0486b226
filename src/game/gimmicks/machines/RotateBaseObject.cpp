/*
 * Swings the model with a single routine that, once started, is paused and resumed through
 * `isStop` rather than ended. Objects that enter the trigger become children of the model, and so
 * turn with it.
 */
#include "game/gimmicks/machines/RotateBaseObject.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "game/stage/StageObject.h"
#include "utility/core/TagName.h"
#include "utility/easing/Easing.h"
#include "utility/math/TransformExtentions.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(RotateBaseObject);

void RotateBaseObject::Describe(Fields& fields) {
    Machine::Describe(fields);
    fields.Add("angle", angle).Add("speed", speed).Add("startRate", startRate).Require("model", model);
}

void RotateBaseObject::OnConnected() {
    isStop = false;
    // The flag is never cleared, so power coming back only lifts the pause, and the swing goes on
    // from the same `rate`.
    if (!std::exchange(isPlayingAnimation, true)) {
        StartRoutine(NozzleAnimation());
    }
}

Routine RotateBaseObject::NozzleAnimation() {
    float rate = startRate;
    while (true) {
        co_await NextFrame();
        if (!isStop) {
            // Wraps within 0 to 1; at speed 0.5 a full swing there and back takes 2 seconds.
            rate = Repeat(rate + Time::Delta() * speed, 1);
            TransformExtentions::SetLocalRotationY(*model, Lerp(-angle, angle, Easing::Yoyo(rate)));
        }
    }
}

void RotateBaseObject::OnTriggerEnter(Collider& other) {
    // Bullets and magnet blocks keep the parent they have.
    if (other.Owner().tag == TagName::Bullet || other.Owner().Layer() == Layers::Index("MagnetBlock")) {
        return;
    }
    const Component* rider = other.GetComponentInParent<StageObject>();
    if (!rider) {
        rider = other.GetComponentInParent<NoBatteryObject>();
    }
    // Neither the table itself nor one that it stands on can ride on it.
    if (rider && !Owner().IsWithin(rider->Owner())) {
        // The parent is the model because that is what turns. Nothing here lets a rider go; a
        // hunting mouse frees itself.
        rider->Owner().SetParent(model);
    }
}

}  // namespace Cordial
