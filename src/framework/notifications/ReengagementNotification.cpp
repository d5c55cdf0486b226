/*
 * Turns notification entries written as text into checked schedules. Validation runs once for an
 * entry, stops at the first part that fails and keeps both its verdict and the parsed values. The
 * moment of firing is worked out from the clock at each call, so an entry that was valid earlier
 * can drop out later. The remote list is filtered in place on that basis.
 */
#include "framework/notifications/ReengagementNotification.h"

#include "engine/assets/Fields.h"
#include "platform/Host.h"
#include "platform/Strings.h"

namespace Cordial::RoverAvizuv::Notification {

namespace {

/// The service counts seconds from now in 32 bits.
constexpr double FarthestSeconds = std::numeric_limits<int>::max();

// Zero is accepted, so the repeat interval has to rule it out for itself.
std::optional<TimeSpan> ParseSpan(std::string_view text) {
    UnityTimeSpan span;
    const bool isSound =
        UnityTimeSpan::TryParse(text, span) && span.Value >= 0 && span.ToTotalSeconds() < FarthestSeconds;
    return isSound ? std::optional(span.ToTimeSpan()) : std::nullopt;
}

std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    std::string padded(Strings::Trim(text));
    // The patterns want two digits for the hour: "9:05" has its colon at index 1 and becomes
    // "09:05", while "19:05" is left alone.
    if (padded.find(':') == 1) {
        padded.insert(0, "0");
    }
    const auto moment = ParseDateTime(padded, std::ranges::count(padded, ':') == 1 ? "HH:mm" : "HH:mm:ss");
    // Subtracting the start of the day removes the date part, so "09:05" yields 9 hours and 5
    // minutes.
    return moment ? std::optional(*moment - StartOfDay(*moment)) : std::nullopt;
}

}  // namespace

void ReengagementNotification::Describe(Fields& fields) {
    fields.Add("title", title)
        .Add("body", body)
        .Add("badge", badge)
        .Add("delay", delay)
        .Add("time", time)
        .Add("repeat", repeat);
}

bool ReengagementNotification::Validate() {
    if (!isValid) {
        // The order matters, because FitsTheService reads what the two parsing steps stored. A
        // failure is remembered as well, so texts changed afterwards are not looked at again.
        isValid = ValidateBody() && ValidateSchedule() && ValidateRepeat() && FitsTheService();
    }
    return *isValid;
}

bool ReengagementNotification::ValidateBody() {
    body = std::string(Strings::Trim(body));
    return !body.empty();
}

bool ReengagementNotification::ValidateSchedule() {
    // An empty text counts as zero; only one that cannot be read fails.
    const auto wait = delay.empty() ? TimeSpan() : ParseSpan(delay);
    if (!wait) {
        Log::Warning("Fail to parse delay for {}", delay);
        return false;
    }
    const auto ofDay = time.empty() ? TimeSpan() : ParseTimeOfDay(time);
    if (!ofDay) {
        Log::Warning("Fail to parse time for {}", time);
        return false;
    }
    parsedDelay = *wait;
    parsedTime = *ofDay;
    // The time alone decides: an entry with both a delay and a time is Timed.
    type = time.empty() ? NotificationType::Delayed : NotificationType::Timed;
    return true;
}

bool ReengagementNotification::ValidateRepeat() {
    repeatCount = 1;
    if (repeat.empty()) {
        return true;
    }
    const auto pieces = Strings::Split(Strings::ToLower(repeat), RepeatSplitter);
    // An unreadable interval and a zero one end up alike and are both refused.
    repeatInterval = ParseSpan(pieces.front()).value_or(TimeSpan());
    if (repeatInterval == TimeSpan()) {
        Log::Warning("Fail to parse repeat interval for {}", repeat);
        return false;
    }
    if (pieces.size() == 1) {
        repeatCount = MaxRepeatCount;
        Log::Warning("Repeat Count {}(MaxRepeatCount) is not recomended", MaxRepeatCount);
        return true;
    }
    // A count that cannot be read becomes 0 and fails the same check as a count below 1.
    const int count = Strings::Parse<int>(pieces[1]).value_or(0);
    if (count < 1) {
        Log::Warning("The repeat count[{}] is invalid", count);
        return false;
    }
    repeatCount = std::min(count, MaxRepeatCount);
    return true;
}

bool ReengagementNotification::FitsTheService() const {
    // The last repeat comes repeatCount - 1 intervals after the first, so three showings a day
    // apart add two days. The extra day covers the time of day and the shift to tomorrow in
    // Schedule.
    const bool fits =
        ToSeconds(parsedDelay + std::chrono::days(1) + repeatInterval * (repeatCount - 1)) <= FarthestSeconds;
    if (!fits) {
        Log::Warning("ReengagementNotification: {} ends too far in the future", ToString());
    }
    return fits;
}

bool ReengagementNotification::IsValid() {
    return Validate() && Schedule() > Runtime::Host().clock->Now();
}

DateTime ReengagementNotification::Schedule() const {
    const DateTime now = Runtime::Host().clock->Now();
    if (type != NotificationType::Timed) {
        return type == NotificationType::Delayed ? now + parsedDelay : MinDateTime;
    }
    // At 20:00, a time of 09:00 without delay gives 09:00 today, which is past and moves to
    // tomorrow. With a delay of one day it is 09:00 tomorrow already and stays.
    const DateTime moment = StartOfDay(now + parsedDelay) + parsedTime;
    return moment < now ? moment + std::chrono::days(1) : moment;
}

std::string ReengagementNotification::ToString() const {
    if (type == NotificationType::Undefined) {
        return "[Reengagement: Undefined]";
    }
    return fmt::format("[Reengagement: {}({}{}{}) - {}]", EnumName(type), delay, time.empty() ? "" : "+" + time,
                       repeat.empty() ? "" : " " + repeat, body);
}

void ReengagementRemoteConfig::Describe(Fields& fields) {
    fields.Add("notifications", notifications);
}

std::vector<ReengagementNotification> ReengagementRemoteConfig::GetValidNotifications() {
    std::vector<ReengagementNotification> valid;
    for (ReengagementNotification& entry : notifications) {
        if (entry.IsValid()) {
            // IsValid has trimmed and parsed the entry itself, so the copy carries the results
            // along.
            valid.push_back(entry);
        }
    }
    // The stored list is replaced too, so an entry dropped once does not return at a later call.
    return notifications = valid;
}

std::string ReengagementRemoteConfig::ToString() const {
    std::string text = "ReengagementNotifications: ";
    for (const ReengagementNotification& entry : notifications) {
        text += "\n " + entry.ToString();
    }
    return text;
}

}  // namespace Cordial::RoverAvizuv::Notification
