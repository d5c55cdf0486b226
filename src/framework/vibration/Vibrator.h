#pragma once

#include "framework/vibration/VibrationManager.h"
#include "platform/services/VibratorService.h"

namespace Cordial::RoverAvizuv {

/// The device's plain buzz, whatever the type: the vibrator that works everywhere.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual void Init() { IsSupported = true; }
    virtual bool Vibrate(VibrationManager::VibrationType type);
    virtual void Cancel() {}
    void Vibrate();

    bool IsSupported = true;
};

/// Gives each type a duration or a pattern of its own.
class AndroidVibrator : public Vibrator {
public:
    /// Milliseconds off, on, off...
    using Pattern = std::vector<std::int64_t>;

    static constexpr std::int64_t DurationForSelectionChange = 15;
    static constexpr std::int64_t DurationForImpactLight = 20;
    static constexpr std::int64_t DurationForImpactMedium = 30;
    static constexpr std::int64_t DurationForImpactHeavy = 40;
    static constexpr std::int64_t DurationForUnityVibrate = 1000;
    static constexpr int PlayOnce = -1;

    const Pattern PatternForNotificationSuccess{0, 15, 60, 15};
    const Pattern PatternForNotificationWarning{0, 15, 120, 15};
    const Pattern PatternForNotificationFailure{0, 15, 50, 15, 50, 20};

    void Init() override;
    bool Vibrate(VibrationManager::VibrationType type) override;
    void Cancel() override;

    using Vibrator::Vibrate;
    void Vibrate(std::int64_t milliseconds);
    void Vibrate(const Pattern& pattern, int repeat);

protected:
    // How a type's duration or pattern is played.
    virtual void Play(std::int64_t milliseconds) { Vibrate(milliseconds); }
    virtual void Play(const Pattern& pattern) { Vibrate(pattern, PlayOnce); }

    void Send(const Platform::Vibration& vibration) const;
};

/// Plays the same durations and patterns gently, on systems that can set the strength.
class AndroidVibratorAdvanced final : public AndroidVibrator {
public:
    static constexpr int Amplitude = 45;
    static constexpr int MinSdkForAdvanced = 26;
    static constexpr int MinSdkForAttributes = 33;

    void Init() override;

    void CreateOneShot(std::int64_t milliseconds, int amplitude = Amplitude);
    void CreateWaveform(const Pattern& timings, int repeat);
    void CreateWaveform(const Pattern& timings, const std::vector<int>& amplitudes, int repeat);

protected:
    void Play(std::int64_t milliseconds) override { CreateOneShot(milliseconds); }
    void Play(const Pattern& pattern) override { CreateWaveform(pattern, PlayOnce); }

private:
    /// Reads the system's version.
    void SetSdkInt();
    void CreateVibrationEffect(Platform::Vibration effect) const;

    int sdk = 0;
};

}  // namespace Cordial::RoverAvizuv
