#pragma once

#include "engine/physics/Volume.h"
#include "engine/scene/Ref.h"

#include <span>
#include <vector>

namespace Cordial {

class Collider;
class PhysicsSettings;
class SceneObject;

/// Finds the colliders that touch and tells their components. One side needs a rigid body, which may sleep or be
/// kinematic: the solver would be silent about those.
class ContactTracker {
public:
    /// The colliders are measured, and in creation order.
    void Find(std::span<Collider* const> colliders, const PhysicsSettings& settings);
    /// Exits first, then collisions, then triggers, each in creation order.
    void Report() const;

private:
    enum class Change { Enter, Stay, Exit };

    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> first;
        Ref<Collider> second;
        Gap gap;
        bool isTrigger = false;
        bool isNew = false;
    };

    void Examine(Collider& first, Collider& second);
    static const Contact* Lookup(const std::vector<Contact>& list, const Contact& wanted);
    static void Tell(const Contact& contact, Change change);
    static bool IsHeard(const Collider& collider);
    /// The whole that a collider was part of when this step began.
    static SceneObject& WholeOf(const Collider& collider);

    std::vector<Contact> contacts;  ///< Sorted by key,
    std::vector<Contact> earlier;   ///< as are those of the step before.
};

}  // namespace Cordial
