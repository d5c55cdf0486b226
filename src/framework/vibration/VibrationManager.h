#pragma once

#include "framework/core/SettingsObject.h"

namespace Cordial::RoverAvizuv {

class Vibrator;

/// Keeps the vibration switch, and hands requests to the best vibrator that the device supports.
class VibrationManager : public SettingsObject<VibrationManager> {
public:
    enum class VibrationType {
        SelectionChange,
        ImpactLight,
        ImpactMedium,
        ImpactHeavy,
        NotificationSuccess,
        NotificationWarning,
        NotificationFailure,
        UnityVibrate
    };
    enum class AndroidVibratorType { Normal, Advanced, Others };
    enum class iOSVibratorType { Normal, Advanced, Others };

    static constexpr std::string_view VibrationKey = "Vibration";

    void Describe(Fields& fields) override;
    void Init() override;

    bool Enable() const { return enable; }
    /// Saved at once.
    void SetEnable(bool value);
    bool IsSupported() const;

    /// False when it is switched off or not supported.
    bool Vibrate(VibrationType type);
    void Cancel();

    /// Whether the device supports it; it is used either way.
    bool SetVibrator(std::shared_ptr<Vibrator> chosen) { return SetVibratorInternal(std::move(chosen), true); }
    std::string GetVibratorName() const;

private:
    bool SetVibratorInternal(std::shared_ptr<Vibrator> chosen, bool showLog);

    bool enable = false;
    bool enableDefault = true;
    AndroidVibratorType androidVibrator = AndroidVibratorType::Advanced;
    iOSVibratorType iosVibrator = iOSVibratorType::Advanced;
    std::shared_ptr<Vibrator> vibrator;
};

}  // namespace Cordial::RoverAvizuv
