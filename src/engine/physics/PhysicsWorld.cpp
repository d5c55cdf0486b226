/*
 * Runs the physics step over the registered colliders and bodies, and steps cables in a phase of
 * their own. A step measures colliders, brings solver bodies up to date, lets the solver run,
 * copies the results to the objects and then looks for contacts. AllowedMotion instead sweeps a
 * body's colliders against obstacles, without moving anything. Both first call Regroup, which does
 * its work only after the grouping has been marked as outdated.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Cable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/CreationOrder.h"
#include "engine/scene/Runtime.h"

namespace Cordial {

namespace {

constexpr int MaxSlides = 3;  ///< Enough for the corner between two walls and the floor.

}  // namespace

PhysicsWorld::PhysicsWorld() : dynamics([this](int a, int b) { return settings.Block(a, b); }) {
    // The callbacks hold this, so the world must stay at its address for as long as they can run.
    Runtime::Current().On(Phase::Physics, [this] { Step(); });
    Runtime::Current().On(Phase::Cables, [this] {
        for (Cable* cable : cables) {
            cable->Step();
        }
    });
}

void PhysicsWorld::Add(Collider& collider) {
    InsertInCreationOrder(colliders, collider);
    RegroupLater();
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(colliders, &collider);
    RegroupLater();
}

void PhysicsWorld::Add(RigidBody& body) {
    InsertInCreationOrder(bodies, body);
    RegroupLater();
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    RegroupLater();
}

void PhysicsWorld::Add(Cable& cable) {
    InsertInCreationOrder(cables, cable);
}

void PhysicsWorld::Remove(Cable& cable) {
    std::erase(cables, &cable);
}

void PhysicsWorld::Regroup() {
    if (std::exchange(isGrouped, true)) {
        return;
    }
    for (RigidBody* body : bodies) {
        body->colliders.clear();
    }
    for (Collider* collider : colliders) {
        RigidBody* body = collider->Body();
        // Must come before the new carrier is stored, or the change could not be seen. The |=
        // keeps a mark that was set earlier.
        collider->areContactsStale |= collider->carrier.Id() != Ref(body).Id();
        collider->carrier = body;
        if (body && body->IsActiveAndEnabled()) {
            body->colliders.push_back(collider);
        }
    }
}

void PhysicsWorld::Step() {
    const float seconds = Time::Delta();
    Regroup();
    for (Collider* collider : colliders) {
        // Comes before KeepSolverBody, whose parts are built from what the colliders know of their
        // volumes.
        collider->Measure();
        collider->KeepObstacle(dynamics);
    }
    // In two passes, because a new body wakes its neighbours, also one that has just been told to sleep.
    for (RigidBody* body : bodies) {
        body->KeepSolverBody(dynamics);
    }
    for (RigidBody* body : bodies) {
        body->ApplyMotion(seconds);
    }
    dynamics.Step(seconds);
    for (RigidBody* body : bodies) {
        body->FollowSolver();
    }
    // Bodies may have just moved their objects, so carried colliders are measured again before
    // contacts are sought.
    for (Collider* collider : colliders) {
        if (collider->carrier) {
            collider->Measure();
        }
    }
    contacts.Find(colliders, settings);
    contacts.Report();
}

Vec3 PhysicsWorld::AllowedMotion(const RigidBody& body, Vec3 motion) {
    Regroup();
    Vec3 moved{};
    for (int slide = 0; slide < MaxSlides; ++slide) {
        const std::optional<Impact> impact = FirstImpact(body, moved, motion);
        if (!impact) {
            return moved + motion;
        }
        moved += motion * impact->fraction;
        motion *= 1 - impact->fraction;
        // Takes out the part that goes into the surface. A motion of (4, -2, 0) that meets a floor
        // halfway has (2, -1, 0) left, slides on with (2, 0, 0), and yields (4, -1, 0) if nothing
        // else is hit.
        motion -= impact->gap.normal * glm::dot(motion, impact->gap.normal);
    }
    // What remains of the motion after the last slide is dropped.
    return moved;
}

std::optional<Impact> PhysicsWorld::FirstImpact(const RigidBody& body, Vec3 offset, Vec3 motion) const {
    std::optional<Impact> first;
    for (const Collider* own : colliders) {
        if (own->carrier != &body || own->isTrigger) {
            continue;
        }
        Volume mover = own->WorldVolume();
        // Tests from where earlier slides have led, though the object itself has not moved.
        mover.position += offset;
        for (const Collider* other : colliders) {
            if (!other->obstacle || other->carrier == &body ||
                !settings.Block(own->Owner().Layer(), other->known.layer)) {
                continue;
            }
            const std::optional<Impact> impact = mover.Cast(motion, other->WorldVolume());
            if (impact && (!first || impact->fraction < first->fraction)) {
                first = impact;
            }
        }
    }
    return first;
}

}  // namespace Cordial
