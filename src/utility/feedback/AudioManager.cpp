/*
 * Plays clips by name through one music source and a pool of effect sources. A request fetches the
 * clip, prepares a source with it and starts or hands out that source. An effect started by
 * PlayOneShot returns to the pool by itself, while one from GetSoundEffect must come back through
 * ReturnSoundEffect.
 */
#include "utility/feedback/AudioManager.h"

#include "engine/assets/Fields.h"
#include "utility/core/MyAssetStore.h"

namespace Cordial::QuarryUtilities {

namespace {

void Prepare(MyAudioSource& source, AssetRef<AudioClip> clip, float volume, float pitch) {
    source.SetClip(std::move(clip));
    // This is not the live volume: the source applies it at its next start, or 0 while sound is
    // off.
    source.DefaultVolume = volume;
    source.SetPitch(pitch);
}

}  // namespace

REGISTER_COMPONENT(AudioManager);

void AudioManager::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Require("backgroundMusic", backgroundMusic).Require("soundEffectPool", soundEffectPool);
    fields.Add("preloadAudioClipNames", preloadAudioClipNames);
}

void AudioManager::Awake() {
    SingletonMonobehaviour::Awake();
    for (const std::string& name : preloadAudioClipNames) {
        // The result is not kept, so preloading relies on the asset store holding on to the clip.
        GetAudioClip(name);
    }
}

void AudioManager::OnDestroy() {
    // The music source may already be gone or inactive by the time the manager is destroyed.
    if (backgroundMusic && backgroundMusic->IsActiveAndEnabled()) {
        StopBGM();
    }
    SingletonMonobehaviour::OnDestroy();
}

AssetRef<AudioClip> AudioManager::GetAudioClip(const std::string& name) {
    return MyAssetStore::Instance().GetAsset<AudioClip>(name, "Audios/");
}

void AudioManager::PlayOneShot(const std::string& name, float volume, float pitch) {
    if (SoundEffect* effect = GetSoundEffect(name, volume, pitch)) {
        // The source goes back only when it has stopped playing, so it is not lent out again in
        // the middle of a sound.
        effect->PlayOneShot([pool = soundEffectPool, effect] { pool->ReturnInstance(*effect); });
    }
}

SoundEffect* AudioManager::GetSoundEffect(const std::string& name, float volume, float pitch) {
    AssetRef<AudioClip> clip = GetAudioClip(name);
    // Checked before a source is taken, so a missing clip leaves none on loan.
    if (!clip) {
        return nullptr;
    }
    SoundEffect& effect = soundEffectPool->GetInstance();
    Prepare(effect, std::move(clip), volume, pitch);
    return &effect;
}

void AudioManager::ReturnSoundEffect(SoundEffect* effect) {
    if (effect) {
        // Stopped first, or a looping effect could go on sounding after its return.
        effect->Stop();
        soundEffectPool->ReturnInstance(*effect);
    }
}

void AudioManager::PlayBGM(const std::string& bgmName, float volume, float pitch) {
    // A missing clip leaves the current music as it is.
    if (AssetRef<AudioClip> clip = GetAudioClip(bgmName)) {
        Prepare(*backgroundMusic, std::move(clip), volume, pitch);
        backgroundMusic->Play();
    }
}

}  // namespace Cordial::QuarryUtilities
