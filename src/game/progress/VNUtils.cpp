/*
 * Writes the clock's time as decimal stamps and measures time from such a stamp, next to a few
 * conversions of angles and scales that keep no state.
 */
#include "game/progress/VNUtils.h"

#include "engine/scene/Runtime.h"
#include "platform/Host.h"

#include <fmt/format.h>

namespace Cordial::VNUtils {
namespace {

constexpr std::string_view StampPattern = "yyyyMMddHHmmss";

DateTime Now() {
    return Runtime::Host().clock->Now();
}

}  // namespace

std::int64_t GetCurrentDateSecLong() {
    // Fourteen digits don't fit into 32 bits, hence the wider type.
    return std::stoll(FormatDateTime(Now(), StampPattern));
}

int GetCurrentDateInt() {
    return std::stoi(FormatDateTime(Now(), "yyyyMMdd"));
}

std::optional<TimeSpan> GetCurrentTimeSpan(std::int64_t sec, bool fromNow) {
    // Padding to fourteen digits keeps the fields of the pattern in place for a small number. A
    // stamp of 0 becomes all zeros, which is no date, so the result is empty.
    const std::optional<DateTime> date = ParseDateTime(fmt::format("{:014}", sec), StampPattern);
    if (!date) {
        return std::nullopt;
    }
    return fromNow ? *date - Now() : Now() - *date;
}

float ToRange180(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // 270 becomes -90 and -270 becomes 90. Exactly 180 or -180 stays, so both ends can occur.
    return std::abs(rest) > 180 ? rest - std::copysign(360.0f, rest) : rest;
}

Vec2 ToRange180(Vec2 angles) {
    return {ToRange180(angles.x), ToRange180(angles.y)};
}

Vec3 ToRange180(Vec3 angles) {
    return {ToRange180(angles.x), ToRange180(angles.y), ToRange180(angles.z)};
}

Vec3 Lossy2LocalScale(const SceneObject& scaleTarget, Vec3 lossyScale) {
    const SceneObject* parent = scaleTarget.Parent();
    return parent ? lossyScale / parent->WorldScale() : lossyScale;
}

}  // namespace Cordial::VNUtils
