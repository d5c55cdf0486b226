#pragma once

#include "engine/render/Bounds.h"

namespace Cordial {

/// Where a camera stands and what it sees at one moment. Its matrices take points measured from its position, which
/// keeps them precise however far the camera has travelled.
struct View {
    Vec3 position{};
    Quat rotation = NoRotation;
    Mat4 projection{1};
    Vec2 pixelSize{1};  ///< Of what it is drawn on.

    Vec3 Right() const { return rotation * Axis::Right; }
    Vec3 Up() const { return rotation * Axis::Up; }
    Vec3 Forward() const { return rotation * Axis::Forward; }
    /// How far a point lies ahead.
    float Depth(Vec3 point) const { return glm::dot(point - position, Forward()); }
    Mat4 ViewProjection() const { return projection * glm::mat4_cast(glm::conjugate(rotation)); }
    Frustum Volume() const { return {ViewProjection(), position}; }

    /// From the camera's position to the point at a depth behind a place on the viewport (0..1 from the bottom left).
    Vec3 OffsetTo(Vec2 viewport, float depth) const {
        const Vec2 across = (viewport * 2.0f - 1.0f) * Spread(depth) / Vec2(projection[0][0], projection[1][1]);
        return rotation * Vec3(across, depth);
    }

    /// The way the camera's sight runs through a point.
    Vec3 DirectionTo(Vec3 point) const { return projection[2][3] == 0 ? Forward() : Normalized(point - position); }
    /// How many pixels one unit covers at a point.
    float PixelsPerUnit(Vec3 point) const {
        return projection[1][1] * pixelSize.y / 2 / Spread(std::max(Depth(point), 1.0f));
    }

private:
    /// The depth itself in perspective, and 1 without.
    float Spread(float depth) const { return projection[2][3] * depth + projection[3][3]; }
};

}  // namespace Cordial
