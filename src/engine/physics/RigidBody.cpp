/*
 * Keeps a component's motion and its solver body in agreement. Setters store velocities, a pending
 * angular impulse and a wish to sleep or wake. In a step the world calls KeepSolverBody, which
 * makes, replaces or places the solver body, then ApplyMotion, which hands over what was stored,
 * and after the solver has run FollowSolver, which reads the result back into the object. The
 * remembered pose tells moves made from outside from those of the solver.
 */
#include "engine/physics/RigidBody.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"

namespace Cordial {

namespace {

// Keeps the mass above zero, which the solver takes for a body that nothing can push, and by which
// AddForce could not divide.
constexpr float SmallestMass = 1e-4f;
constexpr float SafeStepDistance = 0.1f;  ///< The solver copes by itself with a shorter move in one step.

// Frozen axes "xz" give (0, 1, 0).
Vec3 Freedom(std::string_view frozen) {
    const auto isFree = [frozen](char axis) { return frozen.find(axis) == std::string_view::npos ? 1.0f : 0.0f; };
    return {isFree('x'), isFree('y'), isFree('z')};
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

Vec3 OverItsDuration(Vec3 force, ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? force * Time::TickSeconds : force;
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

void Constraints::Describe(Fields& fields) {
    fields.Add("position", position).Add("rotation", rotation);
}

void RigidBody::Describe(Fields& fields) {
    fields.Add("mass", mass).Add("drag", drag).Add("angularDrag", angularDrag).Add("bounciness", bounciness);
    fields.Add("useGravity", useGravity).Add("isKinematic", isKinematic).Add("isContinuous", isContinuous);
    fields.Add("constraints", constraints).Add("startsAsleep", startsAsleep);
}

void RigidBody::Awake() {
    if (startsAsleep) {
        Sleep();
    }
}

void RigidBody::OnEnable() {
    Runtime::Get<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    solverBody.reset();
    Runtime::Get<PhysicsWorld>().Remove(*this);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(isKinematic, kinematic) != kinematic) {
        velocity = angularVelocity = angularImpulse = {};
        WakeUp();
    }
}

bool RigidBody::IsDynamic() const {
    // Freedoms are 0 or 1 and cannot cancel out, so the sum is zero only when both are frozen on
    // the three axes.
    return !isKinematic && IsEnabled() && Freedom(constraints.position) + Freedom(constraints.rotation) != Vec3();
}

void RigidBody::SetVelocity(Vec3 value) {
    // An unchanged value does not wake the body, so setting zero on one put to sleep leaves it
    // asleep.
    if (IsDynamic() && value != velocity) {
        velocity = value;
        WakeUp();
    }
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (IsDynamic() && value != angularVelocity) {
        angularVelocity = value;
        WakeUp();
    }
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // With a mass of 2, an Impulse of 6 adds 3 to the velocity, and a Force of 6 adds 3 *
    // TickSeconds.
    const float resistance = DependsOnMass(mode) ? std::max(mass, SmallestMass) : 1;
    SetVelocity(velocity + OverItsDuration(force, mode) / resistance);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!DependsOnMass(mode)) {
        SetAngularVelocity(angularVelocity + OverItsDuration(torque, mode));
    } else if (IsDynamic()) {
        // Gathered for the solver, because the turn it causes depends on how the mass is spread,
        // which is not known here.
        angularImpulse += OverItsDuration(torque, mode);
        WakeUp();
    }
}

void RigidBody::SlideTo(Vec3 position) {
    const Vec3 start = Owner().Position();
    Owner().SetPosition(start + Runtime::Get<PhysicsWorld>().AllowedMotion(*this, position - start));
}

void RigidBody::Sleep() {
    velocity = angularVelocity = angularImpulse = {};
    wantsSleep = true;
}

bool RigidBody::IsSleeping() const {
    // A pending wish answers before the solver does. Without either, the body counts as awake.
    return wantsSleep.value_or(solverBody && solverBody->IsSleeping());
}

std::vector<Dynamics::Part> RigidBody::Parts() const {
    std::vector<Dynamics::Part> parts;
    const Quat toLocal = glm::conjugate(Owner().Rotation());
    for (const Collider* collider : colliders) {
        if (!collider->isTrigger) {
            Volume volume = collider->known.volume;
            // For a body at (0, 5, 0) without rotation, a collider at (1, 5, 0) becomes a part at
            // (1, 0, 0).
            volume.position = toLocal * (volume.position - Owner().Position());
            volume.rotation = toLocal * volume.rotation;
            parts.push_back({volume, collider->known.layer});
        }
    }
    return parts;
}

Dynamics::Matter RigidBody::Matter() const {
    return {.mass = std::max(mass, SmallestMass),
            .gravity = useGravity ? Runtime::Get<PhysicsWorld>().Gravity() : Vec3(),
            .linearFreedom = Freedom(constraints.position),
            .angularFreedom = Freedom(constraints.rotation),
            .friction = colliders.empty() ? 0 : colliders.front()->friction,
            .bounciness = bounciness};
}

void RigidBody::KeepSolverBody(Dynamics& dynamics) {
    if (!IsDynamic()) {
        solverBody.reset();
        velocity = angularVelocity = angularImpulse = {};
        return;
    }
    const Vec3 position = Owner().Position();
    const Quat rotation = Owner().Rotation();
    std::vector<Dynamics::Part> parts = Parts();
    const Dynamics::Matter matter = Matter();
    if (!solverBody || !solverBody->IsMadeOf(parts, matter)) {
        solverBody = std::make_unique<Dynamics::Body>(dynamics, std::move(parts), matter, position, rotation);
    } else if (position != knownPosition || rotation != knownRotation) {
        // Only a kept body needs this, as a new one is made at the current pose.
        solverBody->Place(position, rotation);
    }
    knownPosition = position;
    knownRotation = rotation;
}

void RigidBody::ApplyMotion(float seconds) {
    if (!solverBody) {
        return;
    }
    // The exchange empties the wish, so it is handed over once and IsSleeping then asks the solver
    // again.
    if (const auto wish = std::exchange(wantsSleep, {})) {
        solverBody->SetSleeping(*wish);
    }
    isAwakeInStep = !solverBody->IsSleeping();
    // Dividing slows without ever reversing, however long the step: 10 with a drag of 1 over 0.5
    // seconds becomes about 6.67.
    velocity /= 1 + drag * seconds;
    angularVelocity /= 1 + angularDrag * seconds;
    // The length test also keeps a step of 0 seconds away from the division below.
    if (isContinuous && glm::length(velocity) * seconds > SafeStepDistance) {
        velocity = Runtime::Get<PhysicsWorld>().AllowedMotion(*this, velocity * seconds) / seconds;
    }
    solverBody->SetVelocities(velocity, angularVelocity);
    solverBody->AddAngularImpulse(std::exchange(angularImpulse, {}));
}

void RigidBody::FollowSolver() {
    // A body that fell asleep during this step is still read once, for the pose in which it came
    // to rest.
    if (!solverBody || (!isAwakeInStep && solverBody->IsSleeping())) {
        return;
    }
    velocity = solverBody->Velocity();
    angularVelocity = solverBody->AngularVelocity();
    Owner().SetPosition(solverBody->Position());
    if (Freedom(constraints.rotation) != Vec3()) {
        Owner().SetRotation(solverBody->Rotation());
    }
    // Read back from the object and not from the solver, since KeepSolverBody compares exactly and
    // a rounding difference would pass for a move from outside.
    knownPosition = Owner().Position();
    knownRotation = Owner().Rotation();
}

}  // namespace Cordial
