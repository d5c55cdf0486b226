/*
 * Keeps a volume and a mute switch for the master, music and effects channels, each in stored
 * parameters. The named accessors are shorthands that pass a fixed type to the general ones. Those
 * check the type and then use it as an index into one array.
 */
#pragma once

#include "utility/core/RegisterParameter.h"

namespace Cordial::QuarryUtilities {

// The values serve as indexes into `settings`, so both must keep the same order.
enum class AudioVolumeSettingType { Master, MasterBGM, MasterSE };

/// A stored volume with a stored mute switch.
class AudioVolumeSetting {
public:
    AudioVolumeSetting(AudioVolumeSettingType type, float defaultVolume);

    /// 0 while muted.
    float Volume() const { return IsMute() ? 0 : volume.GetValue(); }
    // Changes the stored volume even while muted; it is heard once the mute is lifted.
    void SetVolume(float value) { volume.SetValue(value); }
    bool IsMute() const { return mute.GetValue(); }
    void SetIsMute(bool value) { mute.SetValue(value); }

    // Being const, it also rules out assigning one setting over another, so changes go through the
    // setters.
    const AudioVolumeSettingType Type;

private:
    RegisterFloatParameter volume;
    RegisterBoolParameter mute;
};

/// The volumes of music and effects under one master volume, which the getters include and the setters do not.
class MasterVolumeSettings {
public:
    using Type = AudioVolumeSettingType;

    float GetMasterVolume(Type type) const;
    void SetMasterVolume(Type type, float value);
    // Reports the channel's own switch only. With just the master muted, this is false for music
    // although its volume reads 0.
    bool GetMuteMasterVolume(Type type) const { return Has(type) && Of(type).IsMute(); }
    void SetMute(Type type, bool mute);

    float MasterVolume() const { return GetMasterVolume(Type::Master); }
    float MasterBGMVolume() const { return GetMasterVolume(Type::MasterBGM); }
    float MasterSEVolume() const { return GetMasterVolume(Type::MasterSE); }
    void SetMasterVolume(float value) { SetMasterVolume(Type::Master, value); }
    void SetMasterBGMVolume(float value) { SetMasterVolume(Type::MasterBGM, value); }
    void SetMasterSEVolume(float value) { SetMasterVolume(Type::MasterSE, value); }

    bool IsMuteMasterVolume() const { return GetMuteMasterVolume(Type::Master); }
    bool IsMuteMasterBGMVolume() const { return GetMuteMasterVolume(Type::MasterBGM); }
    bool IsMuteMasterSEVolume() const { return GetMuteMasterVolume(Type::MasterSE); }
    void SetIsMuteMasterVolume(bool mute) { SetMute(Type::Master, mute); }
    void SetIsMuteMasterBGMVolume(bool mute) { SetMute(Type::MasterBGM, mute); }
    void SetIsMuteMasterSEVolume(bool mute) { SetMute(Type::MasterSE, mute); }

private:
    // A negative value becomes a huge one in the cast, so the single comparison covers both ends
    // of the range.
    bool Has(Type type) const { return static_cast<size_t>(type) < settings.size(); }
    // Does no range check of its own; callers ask Has first.
    const AudioVolumeSetting& Of(Type type) const { return settings[static_cast<size_t>(type)]; }
    AudioVolumeSetting& Of(Type type) { return settings[static_cast<size_t>(type)]; }

    // One entry per enumerator, in enum order, with full volume and no mute as defaults.
    std::array<AudioVolumeSetting, 3> settings{{{Type::Master, 1}, {Type::MasterBGM, 1}, {Type::MasterSE, 1}}};
};

}  // namespace Cordial::QuarryUtilities
