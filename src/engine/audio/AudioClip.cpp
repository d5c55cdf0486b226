/*
 * Turns a recipe of tones into one buffer of samples and checks that the recipe can be played.
 * Samples mixes the tones, folds the tail into the start and then scales, in that order, since the
 * fold adds samples together and could pass the peak if it came last. The buffer is kept for later
 * calls.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Fields.h"
#include "platform/services/Speaker.h"

namespace Cordial {
namespace {

constexpr float LongestSeconds = 120;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * Platform::Speaker::SampleRate);
}

// At i = 0 the weights are 0 and 1, so the first sample is the very one that followed the new last
// sample, and a loop runs on without a jump. Halfway both are about 0.71, which keeps the power
// even.
void FoldEndIntoBeginning(std::vector<float>& samples, std::size_t overlap) {
    const std::size_t end = samples.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float angle = Pi / 2 * static_cast<float>(i) / static_cast<float>(overlap);
        samples[i] = samples[i] * std::sin(angle) + samples[end + i] * std::cos(angle);
    }
    samples.resize(end);
}

void Normalize(std::vector<float>& samples, float peak) {
    // Starts above zero so that a silent mix is not divided by zero.
    float loudest = std::numeric_limits<float>::epsilon();
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    for (float& sample : samples) {
        sample = sample / loudest * peak;
    }
}

}  // namespace

void AudioClip::Describe(Fields& fields) {
    fields.Add("tones", tones).Add("peak", peak).Add("loopOverlap", loopOverlap);
}

void AudioClip::Check() const {
    if (std::ranges::any_of(tones,
                            [](const Tone& t) { return t.at < 0 || t.step < 0 || t.length <= 0 || t.hertz <= 0; })) {
        throw FieldError("tones: a length and a frequency must be above 0, and no time below it");
    }
    // Length has already lost one overlap: tones ending at 2.5 s with an overlap of 0.5 give 2 s.
    // An empty list gives 0 and is refused here.
    if (loopOverlap < 0 || Length() <= loopOverlap || Length() > LongestSeconds) {
        throw FieldError("tones: the sound must last more than twice its loopOverlap, and at most two minutes");
    }
    if (peak <= 0 || peak > 1) {
        throw FieldError("peak: expected a value above 0 and up to 1");
    }
}

float AudioClip::Length() const {
    float end = 0;
    for (const Tone& tone : tones) {
        end = std::max(end, tone.EndTime());
    }
    return end - loopOverlap;
}

const std::shared_ptr<const std::vector<float>>& AudioClip::Samples() const {
    if (!samples) {
        std::vector<float> mix(SampleCount(Length()) + SampleCount(loopOverlap));
        for (const Tone& tone : tones) {
            tone.MixInto(mix);
        }
        FoldEndIntoBeginning(mix, SampleCount(loopOverlap));
        Normalize(mix, peak);
        samples = std::make_shared<const std::vector<float>>(std::move(mix));
    }
    return samples;
}

}  // namespace Cordial
