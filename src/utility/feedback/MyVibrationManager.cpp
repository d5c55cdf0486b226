#include "utility/feedback/MyVibrationManager.h"

#include "utility/feedback/VibrationCreator.h"

namespace Cordial::QuarryUtilities {

using RoverAvizuv::VibrationManager;

void MyVibrationManager::SetEnable(bool value) {
    enable.SetValue(value);
    VibrationManager::Instance().SetEnable(value);
}

bool MyVibrationManager::IsSupported() const {
    return VibrationManager::Instance().IsSupported();
}

VibrationManager::VibrationType MyVibrationManager::ToFernbaseVivrationType(VibrationType type) {
    const bool isKnown = type >= VibrationType::SelectionChange && type <= VibrationType::UnityVibrate;
    return static_cast<VibrationManager::VibrationType>(isKnown ? type : VibrationType::SelectionChange);
}

void MyVibrationManager::Vibrate(VibrationType type, bool vibrateUnSupported) {
    if (IsSupported() || vibrateUnSupported) {
        VibrationManager::Instance().Vibrate(ToFernbaseVivrationType(type));
    }
}

void MyVibrationManager::VibrateCustomVibrate(std::string_view action) {
    if (patternHost) {
        VibrationCreator::Instance().Play(VibrationAction::StringToActions(action), *patternHost);
    }
}

}  // namespace Cordial::QuarryUtilities
