#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

#include <array>

namespace Cordial {

/// Gravity, and which layers meet which, from "Settings/Physics".
class PhysicsSettings {
public:
    PhysicsSettings();

    /// Whether colliders on the two layers report their contacts.
    bool Touch(int a, int b) const { return touching[a].Contains(b); }
    /// Whether they are also solid to each other.
    bool Block(int a, int b) const { return Touch(a, b) && blocking[a].Contains(b); }

    Vec3 gravity{0, -9.81f, 0};

private:
    std::array<LayerMask, Layers::Count> touching;
    std::array<LayerMask, Layers::Count> blocking;
};

}  // namespace Cordial
