/*
 * Grows upright boxes around balls and other boxes, and tests them against the six planes of a
 * view. An empty box has min above max, so the first Add sets both ends; Transformed and Touches
 * check for it first, as its size overflows.
 */
#include "engine/render/Bounds.h"

namespace Cordial {

Bounds Bounds::Around(std::span<const Vec3> points, float radius) {
    Bounds bounds;
    for (const Vec3 point : points) {
        bounds.Add(point, radius);
    }
    return bounds;
}

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners{};
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = glm::mix(min, max, Vec3((corner & 1) != 0, (corner & 2) != 0, (corner & 4) != 0));
    }
    return corners;
}

void Bounds::Add(Vec3 center, float radius) {
    min = glm::min(min, center - radius);
    max = glm::max(max, center + radius);
}

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) {
        return {};
    }
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    // Signs are dropped so that the axes add up: half sizes of 1, turned 45 degrees about y, reach
    // 0.71 + 0.71 = 1.41 along x.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection, Vec3 origin) : origin(origin) {
    // Clip space holds -w <= x <= w, so each plane is the last row plus or minus another; glm
    // stores columns, hence the transpose.
    const Mat4 rows = glm::transpose(viewProjection);
    auto plane = planes.begin();
    for (int axis = 0; axis < 3; ++axis) {
        *plane++ = rows[3] + rows[axis];
        *plane++ = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) {
        return false;
    }
    const Vec3 center = bounds.Center() - origin;
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the corner farthest along the normal. Only the sign counts, so the planes need no
        // unit normals.
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

}  // namespace Cordial
