/*
 * Changes the position, scale and rotation of a world object through one table. A row, picked by
 * Property, says how the value is read and set and which channel and curve move it. The timed
 * overloads of Change fill in the start or curve they were not given and hand over to Blend.
 * Activate and Deactivate keep IsActive and the object's own switch in step around their hooks.
 */
#include "utility/wicker/MapObject.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"

namespace Cordial::Wicker {

REGISTER_COMPONENT(MapObject);

void MapObject::Describe(Fields& fields) {
    CurvedParts::Describe(fields);
    fields.Add("mapObjType", mapObjType);
}

void MapObject::OnCollidedEnter(const Collision& collision) {
    OnCollidedEnter(collision.other);
}

void MapObject::OnHittedEnter(Collider& collider) {
    OnHittedEnter(collider.Owner());
}

void MapObject::Activate() {
    if (!IsActive && CanActivate()) {
        IsActive = true;
        Owner().SetActive(true);
        OnActivate();
    }
}

void MapObject::Deactivate() {
    // The flag is cleared before the hook runs, so a Deactivate called from inside OnDeactivate
    // does nothing. The object is switched off after the hook.
    if (std::exchange(IsActive, false)) {
        OnDeactivate();
        Owner().SetActive(false);
    }
}

const MapObject::Part& MapObject::PartOf(Property property) {
    // The rows must stand in the order of Property, whose number is the index: LocalRotation is 4
    // and finds the fifth row.
    static const Part parts[] = {
        {&MapObject::MyWorldPos, [](MapObject& self, Vec3 value) { self.Owner().SetPosition(value); },
         &MapObject::movement, &MapObject::movementCurve},
        {&MapObject::MyLocalPos, [](MapObject& self, Vec3 value) { self.Owner().SetLocalPosition(value); },
         &MapObject::movement, &MapObject::movementCurve},
        {&MapObject::MyScale, [](MapObject& self, Vec3 value) { self.Owner().SetLocalScale(value); }, &MapObject::scale,
         &MapObject::scaleCurve},
        {&MapObject::MyWorldRotation, [](MapObject& self, Vec3 value) { self.Owner().SetEulerAngles(value); },
         &MapObject::rotation, &MapObject::rotationCurve},
        {&MapObject::MyLocalRotation, [](MapObject& self, Vec3 value) { self.Owner().SetLocalEulerAngles(value); },
         &MapObject::rotation, &MapObject::rotationCurve},
        {&MapObject::MyForward,
         [](MapObject& self, Vec3 value) {
             // A zero vector gives no direction to face. Looking can produce one: from (0, 0, 1)
             // to a target straight behind, rate 0.5 gives (0, 0, 0), and that step keeps the
             // rotation.
             if (Normalized(value) != Vec3(0)) {
                 self.Owner().SetRotation(LookRotation(value));
             }
         },
         &MapObject::rotation, &MapObject::rotationCurve},
    };
    return parts[static_cast<int>(property)];
}

void MapObject::Change(Property changed, Vec3 ideal) {
    PartOf(changed).set(*this, ideal);
}

void MapObject::Change(Property changed, const Curve& curve, Vec3 ideal, float duration, Action<> onFinish) {
    const Part& part = PartOf(changed);
    Blend(part, curve, (this->*part.get)(), ideal, duration, std::move(onFinish));
}

void MapObject::Change(Property changed, Vec3 ideal, float duration, Action<> onFinish) {
    Change(changed, this->*PartOf(changed).curve, ideal, duration, std::move(onFinish));
}

void MapObject::Change(Property changed, Vec3 start, Vec3 ideal, float duration, Action<> onFinish) {
    const Part& part = PartOf(changed);
    Blend(part, this->*part.curve, start, ideal, duration, std::move(onFinish));
}

void MapObject::Blend(const Part& part, const Curve& curve, Vec3 start, Vec3 end, float duration, Action<> onFinish) {
    const auto apply = [this, set = part.set](Vec3 value) { set(*this, value); };
    // Puts the object at its start at once, without waiting for the channel's first step.
    apply(start);
    (this->*part.channel).Blend(*this, curve, start, end, duration, apply, std::move(onFinish));
}

void MapObject::Looking(SceneObject& target, float duration, Action<> onFinish) {
    // The start is captured once, while the direction to the target is worked out anew in each
    // step. If the target is gone, the remaining steps change nothing. The rate is used as it
    // comes, without rotationCurve.
    const auto step = [this, start = MyForward(), lookingTarget = Ref<SceneObject>(target)](float rate) {
        if (lookingTarget) {
            Look(Lerp(start, Normalized(lookingTarget->Position() - MyWorldPos()), rate));
        }
    };
    rotation.Run(*this, duration, step, std::move(onFinish));
}

}  // namespace Cordial::Wicker
