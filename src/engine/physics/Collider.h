#pragma once

#include "engine/physics/Dynamics.h"
#include "engine/scene/Component.h"

namespace Cordial {

class RigidBody;

/// A shape that blocks, reports contacts and answers queries. It moves with the nearest rigid body at or above it.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Vec3 center{};
    bool isTrigger = false;  ///< Reports what is inside it, and blocks nothing.
    float friction = 0.7f;   ///< Multiplied by that of the other side. A moving body goes by its first collider.

    /// Null for fixed scenery.
    RigidBody* Body() const;
    /// The thing that it is a part of: its body's object, or else its own.
    SceneObject& Whole() const;
    Volume WorldVolume() const;

protected:
    /// The shape about the origin, at a scale without negative axes.
    virtual Volume Shape(Vec3 scale) const = 0;

private:
    friend class ContactTracker;
    friend class PhysicsWorld;
    friend class RigidBody;

    /// What decides whom it touches, as of the last Measure.
    struct Snapshot {
        Volume volume;
        int layer = -1;
        bool isTrigger = false;

        bool operator==(const Snapshot&) const = default;
    };

    void Measure();
    void KeepObstacle(Dynamics& dynamics);

    Snapshot known;
    Extent bounds;
    Ref<RigidBody> carrier;
    std::unique_ptr<Dynamics::Body> obstacle;  ///< Stands for it in the solver while no force can move it.
    bool isObstacleStale = true;
    bool areContactsStale = true;
    bool isHeard = false;  ///< A component of its object or of its whole listens for contacts.
};

/// A collider in the shape of a box.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 size{1};

private:
    Volume Shape(Vec3 scale) const override;
};

/// A ball, which grows with the largest axis of its object's scale.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;

private:
    Volume Shape(Vec3 scale) const override;
};

/// A cylinder along its object's y axis.
class CylinderCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;
    float height = 2;

protected:
    Volume Shape(Vec3 scale) const override;
};

/// A cylinder with round ends, which count toward its height.
class CapsuleCollider : public CylinderCollider {
private:
    Volume Shape(Vec3 scale) const override;
};

/// A contact between two solid colliders, as one of them is told of it.
struct Collision {
    Collider& own;
    Collider& collider;  ///< The other one.
    SceneObject& other;  ///< The whole that the other collider is a part of.
    Vec3 point;
    Vec3 normal;  ///< Out of the other collider.
};

}  // namespace Cordial
