#pragma once

#include "engine/physics/ContactTracker.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/PhysicsSettings.h"

namespace Cordial {

class Cable;
class RigidBody;

/// The enabled colliders, bodies and cables, in creation order, and the step that moves them.
class PhysicsWorld {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Cable& cable);
    void Remove(Cable& cable);
    /// A collider may belong to another body now.
    void RegroupLater() { isGrouped = false; }

    const std::vector<Collider*>& Colliders() const { return colliders; }
    Vec3 Gravity() const { return settings.gravity; }

    /// What is left of a body's motion when it slides along whatever it cannot push.
    Vec3 AllowedMotion(const RigidBody& body, Vec3 motion);

private:
    void Step();
    void Regroup();
    std::optional<Impact> FirstImpact(const RigidBody& body, Vec3 offset, Vec3 motion) const;

    PhysicsSettings settings;
    Dynamics dynamics;
    ContactTracker contacts;
    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    std::vector<Cable*> cables;
    bool isGrouped = false;
};

}  // namespace Cordial
