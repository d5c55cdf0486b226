/*
 * Converts between calendar time, seconds and patterned text, and reads the system's clock.
 * Formatting and parsing share one table of placeholders, whose order also fixes the order of
 * their arrays of parts. Times carry no zone; SystemClock adds the local offset itself.
 */
#include "platform/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

namespace Cordial {
namespace {

namespace chrono = std::chrono;

// The parts in FormatDateTime and ParseDateTime follow this order, so all three must change
// together. Case separates MM, the month, from mm, the minutes.
constexpr std::array<std::string_view, 6> Placeholders{"yyyy", "MM", "dd", "HH", "mm", "ss"};

/// The index of the placeholder that the pattern begins with.
std::optional<size_t> LeadingPlaceholder(std::string_view pattern) {
    for (size_t i = 0; i < Placeholders.size(); ++i) {
        if (pattern.starts_with(Placeholders[i])) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

double ToSeconds(TimeSpan span) {
    return chrono::duration<double>(span).count();
}

TimeSpan FromSeconds(double seconds) {
    const double limit = ToSeconds(MaxDateTime - MinDateTime);
    // The limit is about 3.2e18 ticks, within the 9.2e18 that 64 bits hold. NaN is replaced first,
    // since clamp would let it through.
    return chrono::round<TimeSpan>(
        chrono::duration<double>(std::isnan(seconds) ? 0 : std::clamp(seconds, -limit, limit)));
}

DateTime StartOfDay(DateTime time) {
    // Floor goes to the earlier midnight even before 1970, where the count is negative and
    // truncation would give the later one.
    return chrono::floor<chrono::days>(time);
}

std::string FormatDateTime(DateTime time, std::string_view pattern) {
    const chrono::year_month_day date(chrono::floor<chrono::days>(time));
    const chrono::hh_mm_ss day(time - StartOfDay(time));
    const std::array<std::int64_t, 6> parts{static_cast<int>(date.year()),
                                            static_cast<unsigned>(date.month()),
                                            static_cast<unsigned>(date.day()),
                                            day.hours().count(),
                                            day.minutes().count(),
                                            day.seconds().count()};
    std::string text;
    while (!pattern.empty()) {
        const auto part = LeadingPlaceholder(pattern);
        const size_t width = part ? Placeholders[*part].size() : 1;
        // The placeholder's length is also the padding: month 7 under MM becomes "07", and year 33
        // under yyyy "0033".
        text += part ? fmt::format("{:0{}}", parts[*part], width) : std::string(1, pattern.front());
        pattern.remove_prefix(width);
    }
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view pattern) {
    // Each placeholder is as long as its digits, so equal sizes let one index serve both strings.
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    // Parts that the pattern leaves out keep these values: "HH:mm" with "08:30" gives 08:30 on 1
    // January of year 1.
    std::array<int, 6> parts{1, 1, 1, 0, 0, 0};
    for (size_t at = 0; at < text.size();) {
        const auto part = LeadingPlaceholder(pattern.substr(at));
        const std::string_view piece = text.substr(at, part ? Placeholders[*part].size() : 1);
        // Testing for digits first refuses signs and spaces, and means stoi has at most four
        // digits to convert.
        if (part ? piece.find_first_not_of("0123456789") != std::string_view::npos : text[at] != pattern[at]) {
            return std::nullopt;
        }
        if (part) {
            parts[*part] = std::stoi(std::string(piece));
        }
        at += piece.size();
    }
    const auto [year, month, day, hour, minute, second] = parts;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The calendar check refuses days such as 30 February; a leap second, written as 60, is
    // refused too.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

namespace Platform {

DateTime SystemClock::Now() const {
    // The system clock counts from 1970 in universal time, so the offset is added to get what a
    // wall clock shows.
    return DateTime(chrono::floor<TimeSpan>(chrono::system_clock::now().time_since_epoch()) + UtcOffset());
}

TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of universal time and includes summer time: 3600 for one hour
    // ahead.
    return chrono::seconds(local.tm_gmtoff);
}

}  // namespace Platform
}  // namespace Cordial
