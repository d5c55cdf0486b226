#pragma once

#include "engine/scene/Component.h"
#include "framework/vibration/VibrationManager.h"
#include "utility/core/RegisterParameter.h"
#include "utility/core/Singleton.h"

namespace Cordial::QuarryUtilities {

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

/// The game's way to the vibrator. It keeps the player's switch, and the framework's follows it.
class MyVibrationManager : public Singleton<MyVibrationManager> {
public:
    MyVibrationManager() { SetEnable(Enable()); }

    bool Enable() const { return enable.GetValue(); }
    void SetEnable(bool value);
    bool IsSupported() const;
    static RoverAvizuv::VibrationManager::VibrationType ToFernbaseVivrationType(VibrationType type);

    void Vibrate(VibrationType type, bool vibrateUnSupported = false);
    /// Plays a pattern, written as for VibrationAction, on the pattern host.
    void VibrateCustomVibrate(std::string_view action);
    /// The game's manager names itself here when it wakes.
    void SetPatternHost(Component& host) { patternHost = host; }

private:
    RegisterBoolParameter enable{"VibrationEnable", true};
    Ref<Component> patternHost;
};

}  // namespace Cordial::QuarryUtilities
