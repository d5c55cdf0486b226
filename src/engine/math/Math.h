#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace Cordial {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// A half line; the direction has length 1.
struct Ray {
    Vec3 origin{};
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    /// Edges may touch.
    bool Encloses(const Rect& other) const {
        return glm::all(glm::greaterThanEqual(other.min, min)) && glm::all(glm::lessThanEqual(other.max, max));
    }
    /// Sharing only an edge is not overlapping.
    bool Overlaps(const Rect& other) const {
        return glm::all(glm::lessThan(glm::max(min, other.min), glm::min(max, other.max)));
    }
    bool operator==(const Rect&) const = default;
};

/// Not a number gives 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Clamps t to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// The normalised linear blend, the short way round.
Quat Lerp(const Quat& from, const Quat& to, float t);
/// Where the value lies between the two, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps into 0..length, also from below 0.
float Repeat(float value, float length);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// Each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// Converts to an integer type, toward zero, stopping at its limits. Not a number gives 0.
template <std::signed_integral To, class From>
To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    const auto wide = static_cast<long double>(value);
    if (std::isnan(wide)) {
        return 0;
    }
    return static_cast<To>(std::clamp<long double>(wide, Limits::min(), Limits::max()));
}

template <std::signed_integral T>
T SaturatingAdd(T a, std::type_identity_t<T> b) {
    return Saturate<T>(static_cast<long double>(a) + b);
}

}  // namespace Cordial
