#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Cordial::Platform {

class Host;

/// One request to the phone's motor.
struct Vibration {
    enum class Kind { Plain, OneShot, Waveform };

    Kind kind = Kind::Plain;                 ///< A plain one is the device's standard buzz, and takes no figures.
    std::vector<std::int64_t> milliseconds;  ///< One duration, or a waveform's off, on, off...
    std::vector<int> amplitudes;             ///< 0..255 for each duration; empty for the device's own strength.
    int repeat = -1;                         ///< The index at which a waveform begins again; -1 plays it once.
    bool isMediaUsage = false;

    bool operator==(const Vibration&) const = default;
};

/// The phone's motor.
class VibratorService {
public:
    virtual ~VibratorService() = default;

    static std::shared_ptr<VibratorService> CreateDefault(Host& host);

    /// Without it, only a plain vibration may be asked for.
    virtual bool IsAvailable() const = 0;
    virtual void Vibrate(const Vibration& vibration) = 0;
    virtual void Cancel() = 0;
};

/// Stands in for the motor by remembering what it was asked.
class RecordingVibrator final : public VibratorService {
public:
    static constexpr size_t MostRemembered = 1024;

    bool IsAvailable() const override { return isAvailable; }
    void Vibrate(const Vibration& vibration) override;
    void Cancel() override { ++cancelCount; }

    bool isAvailable = true;
    std::deque<Vibration> vibrations;  ///< The latest, oldest first.
    int cancelCount = 0;
};

}  // namespace Cordial::Platform
