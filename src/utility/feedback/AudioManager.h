#pragma once

#include "utility/core/RegisterParameter.h"
#include "utility/core/SingletonMonobehaviour.h"
#include "utility/feedback/MyAudioSource.h"

namespace Cordial::QuarryUtilities {

/// Plays the clips of "Audios/" by name, and keeps the player's sound switch. A missing clip is logged and skipped.
class AudioManager : public SingletonMonobehaviour<AudioManager> {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsAvailable() const { return isAvailable.GetValue(); }
    /// What is already playing keeps its volume.
    void SetEnable(bool enable) { isAvailable.SetValue(enable); }

    static AssetRef<AudioClip> GetAudioClip(const std::string& name);
    void PlayOneShot(const std::string& name, float volume = 1, float pitch = 1);
    /// A source that is ready to play, or null. The caller must give it back.
    SoundEffect* GetSoundEffect(const std::string& name, float volume = 1, float pitch = 1);
    void ReturnSoundEffect(SoundEffect* effect);

    void PlayBGM(const std::string& bgmName, float volume = 1, float pitch = 1);
    void StopBGM() { backgroundMusic->Stop(); }
    bool IsPlayingBGM() const { return backgroundMusic->IsPlaying(); }

private:
    Ref<BackgroundMusic> backgroundMusic;
    Ref<SoundEffectPool> soundEffectPool;
    std::vector<std::string> preloadAudioClipNames;
    RegisterBoolParameter isAvailable{"IsAvailableAudio", true};
};

}  // namespace Cordial::QuarryUtilities
