/*
 * Synthesises a tone by adding its notes into a shared buffer. MixInto places each note by its
 * start time; MixNote works out the pitch, runs the oscillator and partials, filters the sum and
 * applies the envelope. Filters, noise and phase start afresh for every note, so the same recipe
 * gives the same samples.
 */
#include "engine/audio/Tone.h"

#include "engine/assets/Fields.h"
#include "platform/services/Speaker.h"

#include <random>

namespace Cordial {
namespace {

constexpr float Rate = Platform::Speaker::SampleRate;
constexpr float SemitonesPerOctave = 12;

// Whole cycles are dropped while still in double, so a late phase keeps its precision as a float.
float Sine(double cycles) {
    return std::sin(2 * Pi * static_cast<float>(cycles - std::floor(cycles)));
}

/// A ramp whose jump is rounded over a sample either side, or its overtones would fold back as whistles.
float Saw(double cycles, float cyclesPerSample) {
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    // Both sides of the jump meet at 0. With cyclesPerSample 0.02, a phase of 0.99 has nearness
    // 0.5 and gives 0.98 - 0.25 = 0.73.
    const float nearness = std::max(0.0f, 1 - std::min(phase, 1 - phase) / cyclesPerSample);
    return 2 * phase - 1 + (phase < 0.5f ? 1.0f : -1.0f) * nearness * nearness;
}

float Oscillate(Wave wave, double cycles, float cyclesPerSample, std::minstd_rand& noise) {
    switch (wave) {
    case Wave::Triangle: return std::asin(Sine(cycles)) * 2 / Pi;
    case Wave::Saw: return Saw(cycles, cyclesPerSample);
    // Two ramps half a cycle apart differ by a constant, -1 in the first half and 1 in the second,
    // with both jumps already rounded.
    case Wave::Square: return Saw(cycles, cyclesPerSample) - Saw(cycles + 0.5, cyclesPerSample);
    case Wave::Noise: return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
    case Wave::Sine: break;
    }
    return Sine(cycles);
}

/// Two one-pole stages: 12 dB an octave, and stable at any cut-off.
struct Lowpass {
    float first = 0;
    float second = 0;

    float Filter(float sample, float cutoff) {
        const float pull = 1 - std::exp(-2 * Pi * cutoff / Rate);
        first += (sample - first) * pull;
        return second += (first - second) * pull;
    }
};

}  // namespace

void Tone::Describe(Fields& fields) {
    fields.Add("wave", wave).Add("hertz", hertz).Add("bend", bend).Add("partials", partials).Add("notes", notes);
    fields.Add("step", step).Add("at", at).Add("length", length).Add("attack", attack).Add("release", release);
    fields.Add("decay", decay).Add("gain", gain).Add("vibrato", vibrato).Add("tremolo", tremolo);
    fields.Add("lowpass", lowpass).Add("highpass", highpass);
}

float Tone::EndTime() const {
    // Three notes from 1 s, 0.5 apart and 0.2 long, end at 1 + 0.5 * 2 + 0.2 = 2.2. No notes are a
    // case apart because size() - 1 would wrap.
    return notes.empty() ? 0 : at + step * static_cast<float>(notes.size() - 1) + length;
}

void Tone::MixInto(std::span<float> samples) const {
    for (unsigned note = 0; note < notes.size(); ++note) {
        const auto start = static_cast<std::size_t>((at + step * static_cast<float>(note)) * Rate);
        if (start < samples.size()) {
            // Seeds begin at 1, since minstd_rand treats 0 as 1 and the first two notes would
            // share their noise.
            MixNote(samples.subspan(start), notes[note], note + 1);
        }
    }
}

float Tone::Envelope(float time) const {
    const float rise = attack > 0 ? Eased(Ease::InOutSine, Clamp01(time / attack)) : 1;
    const float fall = release > 0 ? Eased(Ease::InOutSine, Clamp01((length - time) / release)) : 1;
    const float flutter = 1 - tremolo.y * (1 + Sine(tremolo.x * time)) / 2;
    return gain * rise * fall * flutter * (decay > 0 ? std::exp(-time / decay) : 1);
}

void Tone::MixNote(std::span<float> samples, float semitones, unsigned seed) const {
    std::minstd_rand noise(seed);
    Lowpass treble;
    Lowpass bass;
    // The phase is summed step by step because the pitch moves within a note; time multiplied by
    // the current frequency would make it jump.
    double cycles = 0;
    const std::size_t count = std::min(samples.size(), static_cast<std::size_t>(length * Rate));
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / Rate;
        const float pitch = semitones + bend.Evaluate(time / length) + vibrato.y * Sine(vibrato.x * time);
        const float ratio = std::exp2(pitch / SemitonesPerOctave);
        const float cyclesPerSample = hertz * ratio / Rate;
        float sample = Oscillate(wave, cycles, cyclesPerSample, noise);
        for (const Vec2& partial : partials) {
            // Comes on top of the envelope's decay: a partial at 3 times the frequency fades twice
            // as fast as the note.
            const float dying = decay > 0 ? std::exp(-time / decay * std::abs(partial.x - 1) / 2) : 1;
            sample += Sine(cycles * partial.x) * partial.y * dying;
        }
        if (lowpass > 0) {
            sample = treble.Filter(sample, lowpass * ratio);
        }
        if (highpass > 0) {
            // Taking away what the low-pass lets through leaves the highs. The cut-off moves with
            // the pitch: 12 semitones up doubles it.
            sample -= bass.Filter(sample, highpass * ratio);
        }
        samples[i] += sample * Envelope(time);
        cycles += cyclesPerSample;
    }
}

}  // namespace Cordial
