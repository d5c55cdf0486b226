#pragma once

#include "framework/values/FormatError.h"
#include "platform/Clock.h"

#include <compare>

namespace Cordial {

class Json;
struct ReadContext;
template <class T>
struct Codec;

namespace RoverAvizuv {

/// A length of time as a number and a unit, as settings and remote values write it.
class UnityTimeSpan {
public:
    enum class TimeUnit { Weeks, Days, Hours, Minutes, Seconds, Milliseconds };

    static constexpr int DaysInYear = 365;
    static constexpr int DaysInWeek = 7;
    static const UnityTimeSpan Zero;
    static const UnityTimeSpan OneYear;

    constexpr UnityTimeSpan() = default;
    constexpr UnityTimeSpan(TimeUnit unit, float value) : Unit(unit), Value(value) {}
    explicit UnityTimeSpan(TimeSpan span) : Value(static_cast<float>(ToSeconds(span))) {}

    static constexpr UnityTimeSpan CreateFromTotalWeeks(float value) { return {TimeUnit::Weeks, value}; }
    static constexpr UnityTimeSpan CreateFromTotalDays(float value) { return {TimeUnit::Days, value}; }
    static constexpr UnityTimeSpan CreateFromTotalHours(float value) { return {TimeUnit::Hours, value}; }
    static constexpr UnityTimeSpan CreateFromTotalMinutes(float value) { return {TimeUnit::Minutes, value}; }
    static constexpr UnityTimeSpan CreateFromTotalSeconds(float value) { return {TimeUnit::Seconds, value}; }
    static constexpr UnityTimeSpan CreateFromTotalMilliseconds(float value) { return {TimeUnit::Milliseconds, value}; }

    /// Such as "90 min" or "1.5h"; only zero needs no unit. Throws a FormatError.
    static UnityTimeSpan Parse(std::string_view text);
    static bool TryParse(std::string_view text, UnityTimeSpan& result);
    static std::string_view ConvertToSimpleUnitString(TimeUnit unit);

    /// To the nearest millisecond.
    TimeSpan ToTimeSpan() const;
    float ToTimeUnit(TimeUnit unit) const;
    float ToTotalSeconds() const { return ToTimeUnit(TimeUnit::Seconds); }
    /// Such as "1,234.56s", rounded down.
    std::string ToString() const;

    void ConvertTo(TimeUnit unit) { *this = {unit, ToTimeUnit(unit)}; }
    void ConvertToSeconds() { ConvertTo(TimeUnit::Seconds); }
    /// Changes to the unit in which a person would say it.
    void ConvertToProperTimeUnit(bool useWeek);

    bool operator==(TimeSpan other) const { return ToTimeSpan() == other; }
    bool operator==(const UnityTimeSpan& other) const { return *this == other.ToTimeSpan(); }
    std::strong_ordering operator<=>(TimeSpan other) const { return ToTimeSpan() <=> other; }
    std::strong_ordering operator<=>(const UnityTimeSpan& other) const { return *this <=> other.ToTimeSpan(); }
    size_t GetHashCode() const { return static_cast<size_t>(ToTimeSpan().count()); }

    TimeUnit Unit = TimeUnit::Seconds;
    float Value = 0;
};

inline constexpr UnityTimeSpan UnityTimeSpan::Zero;
inline constexpr UnityTimeSpan UnityTimeSpan::OneYear = CreateFromTotalDays(DaysInYear);

}  // namespace RoverAvizuv

/// Authored as its text; saved, and also read, as {"unit": 2, "value": 12}.
template <>
struct Codec<RoverAvizuv::UnityTimeSpan> {
    static void Read(RoverAvizuv::UnityTimeSpan& span, const Json& json, const ReadContext& context);
    static Json Write(const RoverAvizuv::UnityTimeSpan& span);
};

}  // namespace Cordial
