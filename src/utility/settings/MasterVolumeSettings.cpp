/*
 * Combines stored volumes with the master volume and guards access by type. A type outside the
 * table reads as 0, and writes to it are dropped.
 */
#include "utility/settings/MasterVolumeSettings.h"

#include "engine/assets/Fields.h"

namespace Cordial::QuarryUtilities {

// The suffix keeps the two stored entries of one type apart.
AudioVolumeSetting::AudioVolumeSetting(AudioVolumeSettingType type, float defaultVolume)
    : Type(type),
      volume(std::string(EnumName(type)) + "Volume", defaultVolume),
      mute(std::string(EnumName(type)) + "Mute", false) {}

float MasterVolumeSettings::GetMasterVolume(Type type) const {
    if (!Has(type)) {
        return 0;
    }
    // Music at 0.5 under a master of 0.4 gives 0.2. The master is not multiplied by itself, so it
    // reads 0.4, not 0.16. A muted master counts as 0 and silences the others.
    return Of(type).Volume() * (type == Type::Master ? 1 : Of(Type::Master).Volume());
}

void MasterVolumeSettings::SetMasterVolume(Type type, float value) {
    if (Has(type)) {
        Of(type).SetVolume(value);
    }
}

void MasterVolumeSettings::SetMute(Type type, bool mute) {
    if (Has(type)) {
        Of(type).SetIsMute(mute);
    }
}

}  // namespace Cordial::QuarryUtilities
