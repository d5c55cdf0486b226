/*
 * Turns a vibration type into a request to the host's vibrator service. The base class sends one
 * plain buzz for any type, while the Android classes pick a duration or a pattern and hand it to
 * the virtual Play, which decides whether a strength goes with it. Their requests end in Send,
 * which drops them when the support flag is false. Init settles that flag.
 */
#include "framework/vibration/Vibrator.h"

#include "platform/Host.h"

namespace Cordial::RoverAvizuv {
namespace {

using Platform::Vibration;

Platform::VibratorService& Motor() {
    return Runtime::Host().Service<Platform::VibratorService>();
}

}  // namespace

bool Vibrator::Vibrate(VibrationManager::VibrationType /*type*/) {
    Vibrate();
    return true;
}

void Vibrator::Vibrate() {
    Motor().Vibrate({Vibration::Kind::Plain});
}

void AndroidVibrator::Init() {
    IsSupported = Motor().IsAvailable();
}

bool AndroidVibrator::Vibrate(VibrationManager::VibrationType type) {
    using enum VibrationManager::VibrationType;
    switch (type) {
    case SelectionChange: Play(DurationForSelectionChange); break;
    case ImpactLight: Play(DurationForImpactLight); break;
    case ImpactMedium: Play(DurationForImpactMedium); break;
    case ImpactHeavy: Play(DurationForImpactHeavy); break;
    case NotificationSuccess: Play(PatternForNotificationSuccess); break;
    case NotificationWarning: Play(PatternForNotificationWarning); break;
    case NotificationFailure: Play(PatternForNotificationFailure); break;
    case UnityVibrate: Play(DurationForUnityVibrate); break;
    }
    // This is the support flag, not the outcome of playing: on false, Send has already dropped the
    // request.
    return IsSupported;
}

void AndroidVibrator::Cancel() {
    if (IsSupported) {
        Motor().Cancel();
    }
}

void AndroidVibrator::Vibrate(std::int64_t milliseconds) {
    Send({Vibration::Kind::OneShot, {milliseconds}});
}

void AndroidVibrator::Vibrate(const Pattern& pattern, int repeat) {
    Send({Vibration::Kind::Waveform, pattern, {}, repeat});
}

void AndroidVibrator::Send(const Vibration& vibration) const {
    if (IsSupported) {
        Motor().Vibrate(vibration);
    }
}

void AndroidVibratorAdvanced::Init() {
    AndroidVibrator::Init();
    SetSdkInt();
    // The version must be read before this test, since sdk starts at 0 and would fail it. On a
    // device with a motor, level 25 gives false and 26 gives true.
    IsSupported = IsSupported && sdk >= MinSdkForAdvanced;
}

void AndroidVibratorAdvanced::SetSdkInt() {
    sdk = Runtime::Host().device.apiLevel;
}

void AndroidVibratorAdvanced::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    CreateVibrationEffect({Vibration::Kind::OneShot, {milliseconds}, {amplitude}});
}

void AndroidVibratorAdvanced::CreateWaveform(const Pattern& timings, int repeat) {
    std::vector<int> amplitudes(timings.size());
    // Timings begin with a pause, so only odd entries get a strength: {0, 15, 60, 15} yields {0,
    // 45, 0, 45}.
    for (size_t i = 1; i < amplitudes.size(); i += 2) {
        amplitudes[i] = Amplitude;
    }
    CreateWaveform(timings, amplitudes, repeat);
}

void AndroidVibratorAdvanced::CreateWaveform(const Pattern& timings, const std::vector<int>& amplitudes, int repeat) {
    CreateVibrationEffect({Vibration::Kind::Waveform, timings, amplitudes, repeat});
}

void AndroidVibratorAdvanced::CreateVibrationEffect(Vibration effect) const {
    // Attributes are passed only from the version after the one that brought them.
    effect.isMediaUsage = sdk > MinSdkForAttributes;
    Send(effect);
}

}  // namespace Cordial::RoverAvizuv
