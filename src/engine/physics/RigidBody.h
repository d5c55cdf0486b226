#pragma once

#include "engine/physics/Dynamics.h"
#include "engine/scene/Component.h"

namespace Cordial {

enum class ForceMode {
    Force,           ///< Acts through the next step, and less on a greater mass.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Acts at once, and less on a greater mass.
    VelocityChange,  ///< The same, whatever the mass.
};

/// The world axes along and about which a body cannot be moved. Authored as {"position": "y", "rotation": "xz"}.
struct Constraints {
    std::string position;
    std::string rotation;

    static Constraints FreezeAll() { return {"xyz", "xyz"}; }
    void Describe(Fields& fields);
    bool operator==(const Constraints&) const = default;
};

/// Lets its object, with the colliders at and below it, fall and be pushed. Moving the object moves the body.
class RigidBody : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float mass = 1;
    float drag = 0;  ///< Share of its speed lost in a second, as a rate.
    float angularDrag = 0.05f;
    float bounciness = 0;
    bool useGravity = true;
    bool isContinuous = false;  ///< However fast, it slides along fixed things and never passes through them.
    bool startsAsleep = false;  ///< For a prop laid at rest: it lies still, at no cost, until something disturbs it.
    Constraints constraints;

    /// A kinematic body moves only with its object; it pushes others and still reports contacts.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    /// Neither kinematic, disabled nor wholly frozen.
    bool IsDynamic() const;

    // A body that is not dynamic ignores velocities and forces.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    Vec3 AngularVelocity() const { return angularVelocity; }
    /// In radians a second, about world axes.
    void SetAngularVelocity(Vec3 value);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// Moves its object at once, as far as the fixed things on the way allow.
    void SlideTo(Vec3 position);

    /// It rests, even in the air, until something disturbs it.
    void Sleep();
    void WakeUp() { wantsSleep = false; }
    bool IsSleeping() const;

private:
    friend class PhysicsWorld;

    std::vector<Dynamics::Part> Parts() const;
    Dynamics::Matter Matter() const;
    void KeepSolverBody(Dynamics& dynamics);
    void ApplyMotion(float seconds);
    void FollowSolver();

    bool isKinematic = false;
    Vec3 velocity{};
    Vec3 angularVelocity{};
    Vec3 angularImpulse{};
    std::optional<bool> wantsSleep;  ///< A wish that the solver has not heard yet.

    std::vector<Collider*> colliders;  ///< Valid only while the world is grouped.
    std::unique_ptr<Dynamics::Body> solverBody;
    Vec3 knownPosition{};  ///< The pose that the solver has; any other was set from outside.
    Quat knownRotation = NoRotation;
    bool isAwakeInStep = false;
};

}  // namespace Cordial
