#include "framework/values/UnityTimeSpan.h"

#include "engine/assets/Fields.h"
#include "platform/Strings.h"

#include <fmt/core.h>

namespace Cordial {
namespace RoverAvizuv {
namespace {

struct UnitInfo {
    double seconds;
    std::array<std::string_view, 9> words;  ///< The first is its letter.
};

/// In the order of TimeUnit.
constexpr std::array<UnitInfo, 6> Units{{
    {604800, {"w", "week", "weeks"}},
    {86400, {"d", "day", "days"}},
    {3600, {"h", "hour", "hours"}},
    {60, {"m", "min", "mins", "minute", "minutes"}},
    {1, {"s", "sec", "secs", "second", "seconds"}},
    {0.001, {"ms", "msec", "msecs", "msecond", "mseconds", "millisec", "millisecs", "millisecond", "milliseconds"}},
}};

const UnitInfo* InfoOf(UnityTimeSpan::TimeUnit unit) {
    const auto index = static_cast<size_t>(unit);
    return index < Units.size() ? &Units[index] : nullptr;
}

}  // namespace

UnityTimeSpan UnityTimeSpan::Parse(std::string_view text) {
    UnityTimeSpan span;
    if (!TryParse(text, span)) {
        throw FormatError(fmt::format("\"{}\" is not a time span", text));
    }
    return span;
}

bool UnityTimeSpan::TryParse(std::string_view text, UnityTimeSpan& result) {
    result = Zero;
    text = Strings::Trim(text);
    const std::string_view number = text.substr(0, text.find_first_not_of("-.0123456789"));
    const auto value = Strings::Parse<float>(number);
    if (!value || *value == 0) {
        return value.has_value();
    }
    std::string rest = Strings::ToLower(text.substr(number.size()));
    std::erase(rest, '.');
    const std::string_view word = Strings::Trim(rest);
    for (size_t unit = 0; unit < Units.size() && !word.empty(); ++unit) {
        if (std::ranges::count(Units[unit].words, word) > 0) {
            result = {static_cast<TimeUnit>(unit), *value};
            return true;
        }
    }
    return false;
}

std::string_view UnityTimeSpan::ConvertToSimpleUnitString(TimeUnit unit) {
    if (!InfoOf(unit)) {
        throw FormatError(fmt::format("{} is not a time unit", static_cast<int>(unit)));
    }
    return InfoOf(unit)->words.front();
}

TimeSpan UnityTimeSpan::ToTimeSpan() const {
    const UnitInfo* info = InfoOf(Unit);
    return std::chrono::round<std::chrono::milliseconds>(FromSeconds(info ? Value * info->seconds : 0));
}

float UnityTimeSpan::ToTimeUnit(TimeUnit unit) const {
    const UnitInfo* info = InfoOf(unit);
    return info ? static_cast<float>(ToSeconds(ToTimeSpan()) / info->seconds) : 0;
}

std::string UnityTimeSpan::ToString() const {
    const double rounded = std::floor(Value * 100) / 100.0;
    std::string digits = fmt::format("{:.2f}", std::abs(rounded));
    for (auto comma = std::ssize(digits) - std::ssize(std::string_view("000.00")); comma > 0; comma -= 3) {
        digits.insert(static_cast<size_t>(comma), ",");
    }
    return fmt::format("{}{}{}", rounded < 0 ? "-" : "", digits, ConvertToSimpleUnitString(Unit));
}

void UnityTimeSpan::ConvertToProperTimeUnit(bool useWeek) {
    using namespace std::chrono_literals;
    const TimeSpan length = std::chrono::abs(ToTimeSpan());
    if (useWeek && length >= std::chrono::days(DaysInWeek)) {
        ConvertTo(TimeUnit::Weeks);
    } else if (length > 24h) {
        ConvertTo(TimeUnit::Days);
    } else if (length > 3h) {
        ConvertTo(TimeUnit::Hours);
    } else if (length > 3min) {
        ConvertTo(TimeUnit::Minutes);
    } else {
        ConvertTo(length > 100ms ? TimeUnit::Seconds : TimeUnit::Milliseconds);
    }
}

}  // namespace RoverAvizuv

using RoverAvizuv::UnityTimeSpan;

void Codec<UnityTimeSpan>::Read(UnityTimeSpan& span, const Json& json, const ReadContext& context) {
    if (!json.IsString()) {
        ReadFields([&span](Fields& fields) { fields.Add("unit", span.Unit).Add("value", span.Value); }, json, context);
    } else if (!UnityTimeSpan::TryParse(json.AsString(), span)) {
        throw FieldError("expected a time span such as \"12 hours\"");
    }
}

Json Codec<UnityTimeSpan>::Write(const UnityTimeSpan& span) {
    return Json::Object{{"unit", ToJson(span.Unit)}, {"value", span.Value}};
}

}  // namespace Cordial
