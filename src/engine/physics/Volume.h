#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace Cordial {

/// The upright box around something, for ruling it out cheaply.
struct Extent {
    Vec3 min{};
    Vec3 max{};

    bool Overlaps(const Extent& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    Extent Swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
    Extent Including(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    /// Whether the segment from `start` to `start + path` passes through it.
    bool Meets(Vec3 start, Vec3 path) const;
};

/// How two volumes stand to each other.
struct Gap {
    float distance = 0;  ///< Negative by the depth of an overlap.
    Vec3 point{};        ///< On the other volume.
    Vec3 normal{};       ///< Out of the other volume.
};

/// Where a moving volume first meets another.
struct Impact {
    float fraction = 0;  ///< Of the motion.
    Gap gap;
};

/// A convex shape at a place in the world. Capsules and cylinders run along their own y axis.
struct Volume {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    /// A cast meets what it comes this close to.
    static constexpr double CastTolerance = 1e-3;

    Kind kind = Kind::Box;
    Vec3 halfSize{};  ///< Of the box that it fills; x is the radius of the round kinds.
    Vec3 position{};
    Quat rotation = NoRotation;

    static Volume Sphere(Vec3 center, float radius) { return {Kind::Sphere, Vec3(radius), center}; }

    Extent Bounds() const;
    Gap GapTo(const Volume& other) const;
    /// A volume that touches the other already meets it at once, unless it moves along it or away.
    std::optional<Impact> Cast(Vec3 motion, const Volume& other) const;
    /// The same for a point that moves from `start` along `path` into this volume; exact for boxes and balls.
    std::optional<Impact> Ray(Vec3 start, Vec3 path) const;
    /// The shortest move that takes a ball out of the volume; nothing when it is outside. Far cheaper than GapTo.
    std::optional<Vec3> PushOut(Vec3 center, float radius) const;

    bool operator==(const Volume&) const = default;
};

}  // namespace Cordial
