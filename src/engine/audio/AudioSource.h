#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "platform/services/Speaker.h"

namespace Cordial {

/// Plays clips while it is active and enabled. It keeps their time itself, in ticks and whatever the time scale, so it
/// tells the same with or without a sound device. Changes to its fields reach what is playing within the tick.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;

    /// Plays its clip from the beginning, in place of an earlier Play.
    void Play();
    /// Plays a clip once, over whatever else it is playing.
    void PlayOneShot(const AssetRef<AudioClip>& shot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const { return !sounds.empty(); }

    /// One tick. False when there is no need for another.
    bool Step();

    AssetRef<AudioClip> clip;
    float volume = 1;
    float pitch = 1;     ///< 2 is an octave higher and half as long.
    int priority = 128;  ///< A note for its user: the mixer has a voice for every sound.
    bool loop = false;
    bool playOnAwake = false;

private:
    struct Sound {
        float length = 0;
        float volumeScale = 1;
        bool isOneShot = false;
        float position = 0;
        Platform::Speaker::Voice voice{};
    };

    void Begin(const AudioClip& played, Sound sound);
    Platform::Speaker::Settings SettingsOf(const Sound& sound) const;

    std::vector<Sound> sounds;
};

}  // namespace Cordial
