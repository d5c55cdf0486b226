/*
 * Keeps a list of playing sounds and moves them along tick by tick, with the speaker's voices
 * beside them. Play and PlayOneShot both go through Begin, which lists the sound and registers the
 * source for Step; Step refreshes the settings, advances the positions, drops finished sounds and
 * reports whether any remain.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Stepper.h"
#include "platform/Host.h"

namespace Cordial {
namespace {

constexpr float LowestPitch = 0.01f;

Platform::Speaker& Output() {
    return Runtime::Host().Service<Platform::Speaker>();
}

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip).Add("volume", volume).Add("pitch", pitch).Add("priority", priority);
    fields.Add("loop", loop).Add("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnPause(bool paused) {
    for (const Sound& sound : sounds) {
        Output().SetPaused(sound.voice, paused);
    }
}

void AudioSource::Play() {
    // The earlier sound ends even when there is no clip to follow it or the source is inactive.
    if (const auto earlier = std::ranges::find(sounds, false, &Sound::isOneShot); earlier != sounds.end()) {
        Output().Stop(earlier->voice);
        sounds.erase(earlier);
    }
    if (clip) {
        Begin(*clip, {});
    }
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& shot, float volumeScale) {
    if (shot) {
        Begin(*shot, {.volumeScale = volumeScale, .isOneShot = true});
    }
}

void AudioSource::Begin(const AudioClip& played, Sound sound) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    sound.length = played.Length();
    // Without an audible output the sound keeps its default voice but is still listed, so
    // IsPlaying answers the same.
    if (Output().IsAudible()) {
        sound.voice = Output().Play(played.Samples(), SettingsOf(sound));
    }
    sounds.push_back(sound);
    Stepper<AudioSource, Phase::Audio>::Add(*this);
}

void AudioSource::Stop() {
    for (const Sound& sound : std::exchange(sounds, {})) {
        Output().Stop(sound.voice);
    }
}

Platform::Speaker::Settings AudioSource::SettingsOf(const Sound& sound) const {
    // The floor on pitch keeps positions moving forward, so a sound that does not loop comes to
    // its end even at pitch 0 or below.
    return {Clamp01(volume * sound.volumeScale), std::max(LowestPitch, pitch), loop && !sound.isOneShot};
}

bool AudioSource::Step() {
    for (Sound& sound : sounds) {
        const Platform::Speaker::Settings settings = SettingsOf(sound);
        Output().Adjust(sound.voice, settings);
        sound.position += Time::TickSeconds * settings.pitch;
        // A 2 s loop that reaches 2.01 goes on from 0.01 and so is not dropped below; once loop is
        // turned off, it plays to its end and goes.
        if (settings.loops) {
            sound.position = std::fmod(sound.position, sound.length);
        }
    }
    // The voice is left to end by itself: the device runs a little behind the ticks.
    std::erase_if(sounds, [](const Sound& sound) { return sound.position >= sound.length; });
    return IsPlaying();
}

}  // namespace Cordial
