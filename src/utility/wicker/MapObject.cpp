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
    if (std::exchange(IsActive, false)) {
        OnDeactivate();
        Owner().SetActive(false);
    }
}

void MapObject::Blend(Channel& channel, Setter set, const Curve& curve, Vec3 start, Vec3 end, float duration,
                      Action<> onFinish) {
    const auto apply = [this, set](Vec3 value) { (this->*set)(value); };
    apply(start);
    channel.Blend(*this, curve, start, end, duration, apply, std::move(onFinish));
}

void MapObject::MoveWorldPos(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(movement, &MapObject::MoveWorldPos, curve, MyWorldPos(), ideal, duration, std::move(onFinish));
}

void MapObject::MoveWorldPos(Vec3 ideal, float duration, Action<> onFinish) {
    MoveWorldPos(movementCurve, ideal, duration, std::move(onFinish));
}

void MapObject::MoveWorldPos(Vec3 start, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(movement, &MapObject::MoveWorldPos, movementCurve, start, ideal, duration, std::move(onFinish));
}

void MapObject::MoveLocalPos(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(movement, &MapObject::MoveLocalPos, curve, MyLocalPos(), ideal, duration, std::move(onFinish));
}

void MapObject::MoveLocalPos(Vec3 ideal, float duration, Action<> onFinish) {
    MoveLocalPos(movementCurve, ideal, duration, std::move(onFinish));
}

void MapObject::MoveLocalPos(Vec3 start, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(movement, &MapObject::MoveLocalPos, movementCurve, start, ideal, duration, std::move(onFinish));
}

void MapObject::ChangeScale(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(scale, &MapObject::ChangeScale, curve, MyScale(), ideal, duration, std::move(onFinish));
}

void MapObject::ChangeScale(Vec3 ideal, float duration, Action<> onFinish) {
    ChangeScale(scaleCurve, ideal, duration, std::move(onFinish));
}

void MapObject::ChangeScale(Vec3 start, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(scale, &MapObject::ChangeScale, scaleCurve, start, ideal, duration, std::move(onFinish));
}

void MapObject::UpdateWorldRotation(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(rotation, &MapObject::UpdateWorldRotation, curve, MyWorldRotation(), ideal, duration, std::move(onFinish));
}

void MapObject::UpdateWorldRotation(Vec3 ideal, float duration, Action<> onFinish) {
    UpdateWorldRotation(rotationCurve, ideal, duration, std::move(onFinish));
}

void MapObject::UpdateWorldRotation(Vec3 start, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(rotation, &MapObject::UpdateWorldRotation, rotationCurve, start, ideal, duration, std::move(onFinish));
}

void MapObject::UpdateLocalRotation(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(rotation, &MapObject::UpdateLocalRotation, curve, MyLocalRotation(), ideal, duration, std::move(onFinish));
}

void MapObject::UpdateLocalRotation(Vec3 ideal, float duration, Action<> onFinish) {
    UpdateLocalRotation(rotationCurve, ideal, duration, std::move(onFinish));
}

void MapObject::UpdateLocalRotation(Vec3 start, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(rotation, &MapObject::UpdateLocalRotation, rotationCurve, start, ideal, duration, std::move(onFinish));
}

void MapObject::UpdateForward(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(rotation, &MapObject::UpdateForward, curve, MyForward(), ideal, duration, std::move(onFinish));
}

void MapObject::UpdateForward(Vec3 start, Vec3 ideal, float duration, Action<> onFinish) {
    Blend(rotation, &MapObject::UpdateForward, rotationCurve, start, ideal, duration, std::move(onFinish));
}

void MapObject::UpdateForward(Vec3 ideal) {
    if (Normalized(ideal) != Vec3(0)) {
        Owner().SetRotation(LookRotation(ideal));
    }
}

void MapObject::Looking(SceneObject& target, float duration, Action<> onFinish) {
    const auto step = [this, start = MyForward(), lookingTarget = Ref<SceneObject>(target)](float rate) {
        if (lookingTarget) {
            UpdateForward(Lerp(start, Normalized(lookingTarget->Position() - MyWorldPos()), rate));
        }
    };
    rotation.Run(*this, duration, step, std::move(onFinish));
}

}  // namespace Cordial::Wicker
