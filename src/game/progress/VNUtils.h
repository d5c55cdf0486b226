#pragma once

#include "engine/scene/SceneObject.h"
#include "platform/Clock.h"

/// Stamps of the local time as decimal numbers, and a few helpers for angles and scales.
namespace Cordial::VNUtils {

/// As the digits yyyyMMddHHmmss.
std::int64_t GetCurrentDateSecLong();
/// As the digits yyyyMMdd.
int GetCurrentDateInt();
/// From now to the stamp, or from the stamp to now. Empty for a stamp that is no date.
std::optional<TimeSpan> GetCurrentTimeSpan(std::int64_t sec, bool fromNow);

/// The same direction in -180..180 degrees.
float ToRange180(float angle);
Vec2 ToRange180(Vec2 angles);
Vec3 ToRange180(Vec3 angles);

/// The local scale that gives the object this scale in the world.
Vec3 Lossy2LocalScale(const SceneObject& scaleTarget, Vec3 lossyScale);

}  // namespace Cordial::VNUtils
