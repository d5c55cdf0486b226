#pragma once

#include "engine/audio/AudioSource.h"
#include "utility/pools/ObjectPool.h"

namespace Cordial::QuarryUtilities {

/// The AudioSource on its object, silenced by the player's sound switch each time it starts.
class MyAudioSource : public PoolMonoBehaviour {
public:
    AudioSource& Source() const { return Owner().GetOrAddComponent<AudioSource>(); }

    const AssetRef<AudioClip>& Clip() const { return Source().clip; }
    void SetClip(AssetRef<AudioClip> clip) { Source().clip = std::move(clip); }
    virtual float Volume() const { return Source().volume; }
    virtual void SetVolume(float volume) { Source().volume = volume; }
    virtual float Pitch() const { return Source().pitch; }
    virtual void SetPitch(float pitch) { Source().pitch = pitch; }
    int Priority() const { return Source().priority; }
    void SetPriority(int priority) { Source().priority = priority; }
    bool IsLoop() const { return Source().loop; }
    void SetIsLoop(bool loop) { Source().loop = loop; }
    bool IsPlaying() const { return Source().IsPlaying(); }

    virtual void Play();
    virtual void PlayOneShot();
    virtual void Stop() { Source().Stop(); }

    float DefaultVolume = 0;  ///< What it plays at while sound is on.

private:
    void ApplySwitch();
};

/// The one source of music.
class BackgroundMusic : public MyAudioSource {};

/// A pooled source for one effect.
class SoundEffect : public MyAudioSource {
public:
    /// Forgets that its last user made it loop.
    void Init() override { SetIsLoop(false); }

    using MyAudioSource::PlayOneShot;
    void PlayOneShot(Action<> callback);
};

/// Reuses the sources of effects.
class SoundEffectPool : public ObjectPool<SoundEffect> {};

}  // namespace Cordial::QuarryUtilities
