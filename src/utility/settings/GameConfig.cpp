/*
 * Routes each named setting to the manager that owns it, for reading and for writing. No value is
 * copied here, so a change made directly on a manager shows up in the next GetValue.
 */
#include "utility/settings/GameConfig.h"

#include "utility/feedback/AudioManager.h"
#include "utility/feedback/MyVibrationManager.h"

namespace Cordial::QuarryUtilities {

// A name that is neither of the two reads as false, just as OnChangeValue ignores it.
bool GameConfig::GetValue(ConfigValueName name) const {
    if (name == ConfigValueName::AudioEnable) {
        return AudioManager::Instance()->IsAvailable();
    }
    return name == ConfigValueName::UseVibration && MyVibrationManager::Instance().Enable();
}

void GameConfig::OnChangeValue(ConfigValueName name, bool value) {
    if (name == ConfigValueName::AudioEnable) {
        SetAudioEnable(value);
    } else if (name == ConfigValueName::UseVibration) {
        SetVibration(value);
    }
}

void GameConfig::SetAudioEnable(bool value) {
    AudioManager::Instance()->SetEnable(value);
}

void GameConfig::SetVibration(bool value) {
    // Enabled first, so that the confirming buzz is requested with vibration already on.
    MyVibrationManager::Instance().SetEnable(value);
    if (value) {
        MyVibrationManager::Instance().Vibrate(VibrationType::ImpactMedium);
    }
}

}  // namespace Cordial::QuarryUtilities
