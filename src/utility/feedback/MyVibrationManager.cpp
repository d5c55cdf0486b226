#include "utility/feedback/MyVibrationManager.h"

#include "utility/feedback/VibrationCreator.h"

namespace Cordial::QuarryUtilities {

void MyVibrationManager::SetEnable(bool value) {
    enable.SetValue(value);
}

bool MyVibrationManager::IsSupported() const {
    return false;
}

RoverAvizuv::VibrationType MyVibrationManager::ToFernbaseVivrationType(VibrationType type) {
    const bool isKnown = type >= VibrationType::SelectionChange && type <= VibrationType::UnityVibrate;
    return static_cast<RoverAvizuv::VibrationType>(isKnown ? type : VibrationType::SelectionChange);
}

void MyVibrationManager::Vibrate(VibrationType /*type*/, bool /*vibrateUnSupported*/) {}

void MyVibrationManager::VibrateCustomVibrate(std::string_view action) {
    if (patternHost) {
        VibrationCreator::Instance().Play(VibrationAction::StringToActions(action), *patternHost);
    }
}

}  // namespace Cordial::QuarryUtilities
