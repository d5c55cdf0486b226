#pragma once

#include "engine/math/Math.h"

namespace Cordial::QuarryUtilities {

/// Directions from angles in degrees, and back.
namespace VectorUtil {

inline Vec3 SphereCoordinate(float longitude, float latitude, float distance) {
    return Euler(-latitude, longitude, 0) * Axis::Forward * distance;
}

/// From +y toward +x.
inline Vec2 AngleToVector2(float angle) {
    return {std::sin(glm::radians(angle)), std::cos(glm::radians(angle))};
}

/// From +z toward +x.
inline Vec3 AngleToXZVector3(float angle) {
    return SphereCoordinate(angle, 0, 1);
}

/// How steep the way from one point to the other is: 0 when level, 90 when upright.
inline float GetAngleY(Vec3 vec1, Vec3 vec2) {
    return 2 * AngleBetween({glm::distance(vec1, vec2), vec2.y - vec1.y, 0}, Axis::Right);
}

}  // namespace VectorUtil

namespace Vector2Extentions {

inline Vec3 ToXZVector3(Vec2 v) {
    return {v.x, 0, v.y};
}
inline Vec3 ToXYVector3(Vec2 v) {
    return {v.x, v.y, 0};
}

}  // namespace Vector2Extentions

namespace Vector3Extentions {

inline float GetAngleXZ(Vec3 v) {
    return glm::degrees(std::atan2(v.x, v.z));
}

}  // namespace Vector3Extentions
}  // namespace Cordial::QuarryUtilities
