/*
 * Vector, angle and rotation helpers that give a defined answer where the plain formula would
 * divide by zero or have no direction. The normalising functions share one threshold and return
 * zero below it. The rotation builders test for that exact zero and fall back on no rotation or on
 * another axis.
 */
#include "engine/math/Math.h"

namespace Cordial {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

float ToFullTurn(float radians) {
    constexpr float RoundingNoise = 1e-4f;
    const float degrees = glm::degrees(radians);
    // Turns -90 into 270, but a tiny negative such as -0.00001 into 0 instead of almost 360.
    return degrees < -RoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation. A negative dot product means the blend
    // would go the long way, so one end is flipped.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) floors the quotient to -1 and gives 330. The clamp catches rounding that
    // lands just outside.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180, where an arc cosine loses
    // precision.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    constexpr float GimbalLock = 1e-4f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = ToFullTurn(std::atan2(-m[2].y, cosX));
    // With x at 90 or 270, y and z turn about the same line, so y takes the whole turn and z is 0.
    if (cosX < GimbalLock) {
        return {x, ToFullTurn(std::atan2(-m[0].z, m[0].x)), 0};
    }
    return {x, ToFullTurn(std::atan2(m[2].x, m[2].z)), ToFullTurn(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return NoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        // Looking straight along up leaves no sideways direction. Whichever world axis is not
        // close to z is flattened against z to supply one.
        x = Normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.5f ? Axis::Right : Axis::Forward, z)));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace Cordial
