#pragma once

#include "engine/math/Math.h"

#include <array>
#include <span>

namespace Cordial {

/// An upright box around something. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    /// Holds a ball at each of the points.
    static Bounds Around(std::span<const Vec3> points, float radius = 0);

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// Bit 0 of a corner's index picks max.x, bit 1 max.y and bit 2 max.z.
    std::array<Vec3, 8> Corners() const;

    /// Grows to hold a ball.
    void Add(Vec3 center, float radius = 0);
    void Add(const Bounds& other);
    /// The upright box around this one, once it is moved.
    Bounds Transformed(const Mat4& matrix) const;
};

/// The volume that a camera sees.
class Frustum {
public:
    /// `viewProjection` takes points measured from `origin`.
    Frustum(const Mat4& viewProjection, Vec3 origin);

    /// May also be true for a box just outside an edge of the volume.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes{};  ///< They face inward.
    Vec3 origin;
};

}  // namespace Cordial
