#pragma once

#include "utility/wicker/CurvedParts.h"

namespace Cordial::Wicker {

enum class MapObjType { ThreeD, TwoD };

/// A world object that moves, scales and turns along authored curves. Each change comes in the same forms: at once,
/// along a given curve, along its own curve, and along its own curve from a given start.
class MapObject : public CurvedParts {
public:
    void Describe(Fields& fields) override;

    virtual void SetParent(SceneObject* oya) { Owner().SetParent(oya); }
    virtual void OnCollidedEnter(SceneObject& /*other*/) {}
    virtual void OnHittedEnter(SceneObject& /*other*/) {}
    void OnCollidedEnter(const Collision& collision);
    void OnHittedEnter(Collider& collider);

    void Activate();
    void Deactivate();

    MapObjType MyMapObjType() const { return mapObjType; }
    Vec3 MyWorldPos() const { return Owner().Position(); }
    Vec3 MyLocalPos() const { return Owner().LocalPosition(); }
    Vec3 MyScale() const { return Owner().LocalScale(); }
    Vec3 MyWorldRotation() const { return Owner().EulerAngles(); }
    Vec3 MyLocalRotation() const { return Owner().LocalEulerAngles(); }
    Vec3 MyForward() const { return Owner().Forward(); }

    void MoveWorldPos(Vec3 ideal) { Owner().SetPosition(ideal); }
    void MoveWorldPos(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish = {});
    void MoveWorldPos(Vec3 ideal, float duration, Action<> onFinish = {});
    void MoveWorldPos(Vec3 start, Vec3 ideal, float duration, Action<> onFinish = {});

    void MoveLocalPos(Vec3 ideal) { Owner().SetLocalPosition(ideal); }
    void MoveLocalPos(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish = {});
    void MoveLocalPos(Vec3 ideal, float duration, Action<> onFinish = {});
    void MoveLocalPos(Vec3 start, Vec3 ideal, float duration, Action<> onFinish = {});

    void ChangeScale(Vec3 ideal) { Owner().SetLocalScale(ideal); }
    void ChangeScale(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish = {});
    void ChangeScale(Vec3 ideal, float duration, Action<> onFinish = {});
    void ChangeScale(Vec3 start, Vec3 ideal, float duration, Action<> onFinish = {});

    void UpdateWorldRotation(Vec3 ideal) { Owner().SetEulerAngles(ideal); }
    void UpdateWorldRotation(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish = {});
    void UpdateWorldRotation(Vec3 ideal, float duration, Action<> onFinish = {});
    void UpdateWorldRotation(Vec3 start, Vec3 ideal, float duration, Action<> onFinish = {});

    void UpdateLocalRotation(Vec3 ideal) { Owner().SetLocalEulerAngles(ideal); }
    void UpdateLocalRotation(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish = {});
    void UpdateLocalRotation(Vec3 ideal, float duration, Action<> onFinish = {});
    void UpdateLocalRotation(Vec3 start, Vec3 ideal, float duration, Action<> onFinish = {});

    /// A zero vector changes nothing.
    void UpdateForward(Vec3 ideal);
    void UpdateForward(const Curve& curve, Vec3 ideal, float duration, Action<> onFinish = {});
    void UpdateForward(Vec3 start, Vec3 ideal, float duration, Action<> onFinish = {});
    void Look(Vec3 direction) { UpdateForward(direction); }
    void Look(const SceneObject& target) { UpdateForward(target.Position() - MyWorldPos()); }
    /// Turns towards the target, following it as it moves.
    void Looking(SceneObject& target, float duration, Action<> onFinish = {});

private:
    using Setter = void (MapObject::*)(Vec3);

    void Blend(Channel& channel, Setter set, const Curve& curve, Vec3 start, Vec3 end, float duration,
               Action<> onFinish);

    MapObjType mapObjType = MapObjType::ThreeD;
};

}  // namespace Cordial::Wicker
