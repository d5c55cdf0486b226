#pragma once

#include "framework/core/SingletonMonoBehaviour.h"
#include "platform/Clock.h"

#include <map>
#include <optional>

namespace Cordial::Zarodiva {

/// Reads the wall clock as the scene begins and counts on from there, so setting the device's clock changes nothing.
class TimeManager : public RoverAvizuv::SingletonMonoBehaviour<TimeManager> {
public:
    void OnPause(bool paused) override;

    /// Seconds of real time, in which the time spent in the background counts although no tick passes there.
    double RealSeconds() const { return Time::RealNow() + secondsAway; }
    DateTime Now() const { return GameStartedDateTimeOffset + FromSeconds(RealSeconds()); }

    DateTime GameStartedDateTimeOffset;

private:
    void AwakeValidly() override;

    std::optional<DateTime> pausedAt;  ///< Universal time.
    double secondsAway = 0;
};

/// Named countdowns that run on while the game is closed.
class TimerManager : public RoverAvizuv::SingletonMonoBehaviour<TimerManager> {
public:
    static std::string GetPlayerPrefsKey(const std::string& key) { return "TimerManager_" + key; }
    static DateTime Now() { return TimeManager::Instance().Now(); }

    void SetTimer(const std::string& key, float sec);
    void SetTimerFromMinute(const std::string& key, float minute) { SetTimer(key, minute * 60); }
    void SetTimerFromHour(const std::string& key, float hour) { SetTimer(key, hour * 3600); }

    /// Negative once it has run out, and exactly 0 for one that was never set.
    float GetSec(const std::string& key);
    /// To the nearest millisecond.
    TimeSpan GetTimeSpan(const std::string& key);

private:
    std::map<std::string, float> Timers;  ///< When each ends, in the time manager's real seconds.
};

}  // namespace Cordial::Zarodiva
