/*
 * Keeps countdowns on two scales: in memory as an end point in real seconds, and in the player's
 * preferences as an encrypted end date. TimeManager supplies both scales, adding the time spent
 * paused to its seconds. SetTimer writes both forms, and GetSec rebuilds the first from the second
 * when the key is not in memory.
 */
#include "island/time/TimerManager.h"

#include "framework/storage/PlayerPrefs.h"
#include "platform/Host.h"
#include "platform/Strings.h"

namespace Cordial::Zarodiva {

namespace PlayerPrefs = RoverAvizuv::IOUtility::PlayerPrefs;

namespace {

std::string ToStoredTicks(DateTime time) {
    return std::to_string((time - MinDateTime).count());
}

/// What is no date counts as long ago.
DateTime FromStoredTicks(std::string_view text) {
    const TimeSpan ticks(Strings::Parse<std::int64_t>(text).value_or(0));
    // The range is checked before adding, so a damaged number cannot overflow the date.
    return ticks >= TimeSpan::zero() && ticks <= MaxDateTime - MinDateTime ? MinDateTime + ticks : MinDateTime;
}

float RealSeconds() {
    return static_cast<float>(TimeManager::Instance().RealSeconds());
}

}  // namespace

REGISTER_COMPONENT(TimeManager);
REGISTER_COMPONENT(TimerManager);

void TimeManager::AwakeValidly() {
    // Taking off the seconds already counted makes Now() equal the clock at this moment.
    GameStartedDateTimeOffset = Runtime::Host().clock->Now() - FromSeconds(RealSeconds());
    Log::Debug("GameStartedDateTimeOffset is local time!");
    Log::Debug("GameStartedDateTimeOffset => {}", FormatDateTime(GameStartedDateTimeOffset, "yyyy-MM-dd HH:mm:ss"));
}

void TimeManager::OnPause(bool paused) {
    const DateTime now = Runtime::Host().clock->UtcNow();
    if (paused) {
        pausedAt = now;
    } else if (const auto since = std::exchange(pausedAt, std::nullopt)) {
        // A clock set back during the pause would give a negative length, which counts as 0.
        secondsAway += std::max(ToSeconds(now - *since), 0.0);
    }
}

void TimerManager::SetTimer(const std::string& key, float sec) {
    Timers[key] = RealSeconds() + sec;
    PlayerPrefs::SaveEncryptedString(GetPlayerPrefsKey(key), ToStoredTicks(Now() + FromSeconds(sec)));
}

float TimerManager::GetSec(const std::string& key) {
    if (!Timers.contains(key)) {
        const DateTime now = Now();
        const DateTime expiry =
            FromStoredTicks(PlayerPrefs::LoadEncryptedString(GetPlayerPrefsKey(key), ToStoredTicks(now)));
        // The default is this same now, so equality means nothing was saved.
        if (expiry == now) {
            return 0;
        }
        // With 100 real seconds counted and an expiry 30 s ahead, this stores 130; ten seconds
        // later the result is 20.
        Timers[key] = RealSeconds() - static_cast<float>(ToSeconds(now - expiry));
    }
    return Timers[key] - RealSeconds();
}

TimeSpan TimerManager::GetTimeSpan(const std::string& key) {
    return std::chrono::milliseconds(std::llround(double{GetSec(key)} * 1000));
}

}  // namespace Cordial::Zarodiva
