/*
 * Plays mono samples through OpenAL, giving each sound a source and each set of samples one shared
 * buffer. Play hands back a voice number, by which the other calls find the source again. When no
 * context can be made, OpenDevice falls back to the silent base class.
 */
#include "platform/services/Speaker.h"

#include "platform/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

namespace Cordial::Platform {
namespace {

/// Plays through OpenAL, whose mixer limits the sum of the voices.
class DeviceSpeaker final : public Speaker {
public:
    DeviceSpeaker() : device(alcOpenDevice(nullptr)), context(device ? alcCreateContext(device, nullptr) : nullptr) {
        if (context) {
            alcMakeContextCurrent(context);
        }
    }
    DeviceSpeaker(const DeviceSpeaker&) = delete;
    DeviceSpeaker& operator=(const DeviceSpeaker&) = delete;

    ~DeviceSpeaker() override {
        // Sources go before buffers, since OpenAL won't delete a buffer that a source still uses,
        // and both need the context. Stop erases the entry, so the loop starts from the front each
        // time.
        while (!sources.empty()) {
            Stop(sources.begin()->first);
        }
        for (const auto& [samples, buffer] : buffers) {
            alDeleteBuffers(1, &buffer);
        }
        if (context) {
            // A context mustn't be current when it is destroyed, and the device can't close while
            // it has one.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }

    bool IsAudible() const override { return context != nullptr; }

    Voice Play(const std::shared_ptr<const Samples>& samples, const Settings& settings) override {
        // Sources are limited in number, so those of ended sounds are given back before another is
        // asked for.
        ReleaseEnded();
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) {
            return Voice::None;
        }
        // Counting starts at 1, which keeps 0 for None. OpenAL may reuse a source's name, but a
        // voice number isn't reused, so an old voice can't steer a newer sound.
        const auto voice = static_cast<Voice>(++voicesPlayed);
        // Entered before Adjust, which looks the source up by its voice.
        sources[voice] = source;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(samples)));
        Adjust(voice, settings);
        alSourcePlay(source);
        return voice;
    }

    void Adjust(Voice voice, const Settings& settings) override {
        if (const ALuint source = SourceOf(voice)) {
            alSourcef(source, AL_GAIN, settings.volume);
            alSourcef(source, AL_PITCH, settings.pitch);
            alSourcei(source, AL_LOOPING, settings.loops ? AL_TRUE : AL_FALSE);
        }
    }

    void SetPaused(Voice voice, bool paused) override {
        const ALuint source = SourceOf(voice);
        if (source && paused) {
            alSourcePause(source);
        } else if (source && StateOf(source) == AL_PAUSED) {
            alSourcePlay(source);
        }
    }

    void Stop(Voice voice) override {
        if (const ALuint source = SourceOf(voice)) {
            alSourceStop(source);
            alDeleteSources(1, &source);
            sources.erase(voice);
        }
    }

private:
    static ALint StateOf(ALuint source) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }

    // Gives 0, which OpenAL never uses for a source, when the voice is unknown or has ended.
    ALuint SourceOf(Voice voice) const {
        const auto found = sources.find(voice);
        return found == sources.end() ? 0 : found->second;
    }

    ALuint BufferOf(const std::shared_ptr<const Samples>& samples) {
        // The key shares ownership of the samples, so their address can't pass to other samples
        // while the buffer exists. A new entry starts at 0, which calls for the upload.
        ALuint& buffer = buffers[samples];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            // One second, 44100 samples of 4 bytes, makes 176400 bytes.
            const auto bytes = static_cast<ALsizei>(samples->size() * sizeof(float));
            alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples->data(), bytes, SampleRate);
        }
        return buffer;
    }

    void ReleaseEnded() {
        for (auto next = sources.begin(); next != sources.end();) {
            // Copies the entry and steps on first, because Stop erases it and would leave the
            // iterator invalid. Paused sources are kept.
            const auto [voice, source] = *next++;
            if (StateOf(source) == AL_STOPPED) {
                Stop(voice);
            }
        }
    }

    // Declared before context, whose initializer reads it.
    ALCdevice* device;
    ALCcontext* context;
    std::map<std::shared_ptr<const Samples>, ALuint> buffers;
    std::map<Voice, ALuint> sources;
    std::uint64_t voicesPlayed = 0;
};

}  // namespace

std::shared_ptr<Speaker> Speaker::OpenDevice() {
    if (auto speaker = std::make_shared<DeviceSpeaker>(); speaker->IsAudible()) {
        return speaker;
    }
    Log::Info("There is no sound device; the game will be silent.");
    return std::make_shared<Speaker>();
}

}  // namespace Cordial::Platform
