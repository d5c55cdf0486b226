#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Cordial {

/// A length of calendar time, in steps of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A date and time as a clock on the wall shows it, without a zone.
using DateTime = std::chrono::local_time<TimeSpan>;

/// The years 1 to 9999: what a stored date can hold.
inline constexpr DateTime MinDateTime = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime MaxDateTime = std::chrono::local_days(std::chrono::year(10000) / 1 / 1) - TimeSpan(1);

double ToSeconds(TimeSpan span);
/// Saturates at 10,000 years either way, so that adding the result to a date cannot overflow.
TimeSpan FromSeconds(double seconds);
/// The midnight at which the day began.
DateTime StartOfDay(DateTime time);

/// In a pattern, yyyy, MM, dd, HH, mm and ss stand for digits and every other character for itself.
std::string FormatDateTime(DateTime time, std::string_view pattern);
/// Empty unless the text fits the pattern exactly and is a real date.
std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view pattern);

namespace Platform {

/// The device's calendar clock.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime Now() const = 0;
    /// Local time less universal time.
    virtual TimeSpan UtcOffset() const = 0;
    /// Told of every tick; only a virtual clock needs it.
    virtual void OnTick(TimeSpan /*length*/) {}

    DateTime UtcNow() const { return Now() - UtcOffset(); }
};

/// The operating system's clock.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    TimeSpan UtcOffset() const override;
};

/// A clock that moves with the ticks, and when it is told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime start) : now(start) {}

    DateTime Now() const override { return now; }
    TimeSpan UtcOffset() const override { return {}; }
    void OnTick(TimeSpan length) override { Advance(length); }

    void Advance(TimeSpan span) { now += span; }
    void Set(DateTime time) { now = time; }

private:
    DateTime now;
};

}  // namespace Platform
}  // namespace Cordial
