#pragma once

#include "utility/wicker/CurvedParts.h"

namespace Cordial::Wicker {

enum class MapObjType { ThreeD, TwoD };

/// A world object that moves, scales and turns along authored curves.
class MapObject : public CurvedParts {
public:
    /// What the changes below act on. Positions share one channel, and the rotations and the forward another.
    enum class Property { WorldPos, LocalPos, Scale, WorldRotation, LocalRotation, Forward };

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

    // A property changes at once, along a given curve, along its own curve, or along its own curve from a given start.
    // A timed change replaces the one that is under way in its channel. A zero forward changes nothing.
    void Change(Property changed, Vec3 ideal);
    void Change(Property changed, const Curve& curve, Vec3 ideal, float duration, Action<> onFinish = {});
    void Change(Property changed, Vec3 ideal, float duration, Action<> onFinish = {});
    void Change(Property changed, Vec3 start, Vec3 ideal, float duration, Action<> onFinish = {});

    // Each property's change by its own name, in the forms of Change.
    void MoveWorldPos(auto&&... form) { Change(Property::WorldPos, std::forward<decltype(form)>(form)...); }
    void MoveLocalPos(auto&&... form) { Change(Property::LocalPos, std::forward<decltype(form)>(form)...); }
    void ChangeScale(auto&&... form) { Change(Property::Scale, std::forward<decltype(form)>(form)...); }
    void UpdateWorldRotation(auto&&... form) { Change(Property::WorldRotation, std::forward<decltype(form)>(form)...); }
    void UpdateLocalRotation(auto&&... form) { Change(Property::LocalRotation, std::forward<decltype(form)>(form)...); }
    void UpdateForward(auto&&... form) { Change(Property::Forward, std::forward<decltype(form)>(form)...); }

    void Look(Vec3 direction) { Change(Property::Forward, direction); }
    void Look(const SceneObject& target) { Look(target.Position() - MyWorldPos()); }
    /// Turns towards the target, following it as it moves.
    void Looking(SceneObject& target, float duration, Action<> onFinish = {});

private:
    /// How a property is read and set, and the channel and the curve that change it.
    struct Part {
        Vec3 (MapObject::*get)() const;
        void (*set)(MapObject& self, Vec3 value);
        Channel MapObject::* channel;
        Curve MapObject::* curve;
    };

    static const Part& PartOf(Property property);

    void Blend(const Part& part, const Curve& curve, Vec3 start, Vec3 end, float duration, Action<> onFinish);

    MapObjType mapObjType = MapObjType::ThreeD;
};

}  // namespace Cordial::Wicker
