#pragma once

#include "engine/animation/AnimationCurve.h"

#include <span>
#include <vector>

namespace Cordial {

class Fields;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One layer of a sound: an oscillator under an envelope, struck once for each of its notes. Times are seconds.
struct Tone {
    Wave wave = Wave::Sine;
    float hertz = 440;
    AnimationCurve bend;          ///< Semitones, over 0..1 of a note.
    std::vector<Vec2> partials;   ///< Overtones: a multiple of the frequency, and a gain. They die away sooner.
    std::vector<float> notes{0};  ///< Semitones above `hertz`.
    float step = 0;               ///< From one note to the next; 0 makes a chord.
    float at = 0;
    float length = 0.2f;  ///< Of each note.
    float attack = 0.004f;
    float release = 0.03f;
    float decay = 0;  ///< The time in which it falls to about a third; 0 sustains.
    float gain = 1;
    Vec2 vibrato{};     ///< Hertz, semitones.
    Vec2 tremolo{};     ///< Hertz, depth in 0..1.
    float lowpass = 0;  ///< Hertz, which follow the bend; 0 for none.
    float highpass = 0;

    void Describe(Fields& fields);
    float EndTime() const;
    /// Adds itself to the samples, as far as they reach.
    void MixInto(std::span<float> samples) const;

private:
    void MixNote(std::span<float> samples, float semitones, unsigned seed) const;
    float Envelope(float time) const;
};

}  // namespace Cordial
