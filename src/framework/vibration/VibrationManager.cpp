#include "framework/vibration/VibrationManager.h"

#include "framework/storage/PlayerPrefs.h"
#include "framework/vibration/Vibrator.h"

namespace Cordial::RoverAvizuv {

void VibrationManager::Describe(Fields& fields) {
    fields.Add("enableDefault", enableDefault).Add("androidVibrator", androidVibrator).Add("iosVibrator", iosVibrator);
}

void VibrationManager::Init() {
    if (!BeginInit()) {
        return;
    }
    enable = IOUtility::PlayerPrefs::LoadEncryptedBool(VibrationKey, enableDefault);
    if (androidVibrator == AndroidVibratorType::Advanced) {
        SetVibratorInternal(std::make_shared<AndroidVibratorAdvanced>(), false);
    }
    if (vibrator ? !IsSupported() : androidVibrator == AndroidVibratorType::Normal) {
        SetVibratorInternal(std::make_shared<AndroidVibrator>(), false);
    }
    if (!IsSupported()) {
        SetVibratorInternal(std::make_shared<Vibrator>(), false);
    }
}

void VibrationManager::SetEnable(bool value) {
    IOUtility::PlayerPrefs::SaveEncryptedBool(VibrationKey, value);
    enable = value;
}

bool VibrationManager::IsSupported() const {
    return vibrator && vibrator->IsSupported;
}

bool VibrationManager::Vibrate(VibrationType type) {
    return enable && vibrator && vibrator->Vibrate(type);
}

void VibrationManager::Cancel() {
    if (enable && vibrator) {
        vibrator->Cancel();
    }
}

std::string VibrationManager::GetVibratorName() const {
    const Vibrator* chosen = vibrator.get();
    return chosen ? TypeName(typeid(*chosen)) : "None";
}

bool VibrationManager::SetVibratorInternal(std::shared_ptr<Vibrator> chosen, bool showLog) {
    vibrator = std::move(chosen);
    if (vibrator) {
        vibrator->Init();
    }
    if (!IsSupported() && showLog) {
        Log::Warning("The vibrator is not supported: {}", GetVibratorName());
    }
    return IsSupported();
}

}  // namespace Cordial::RoverAvizuv
