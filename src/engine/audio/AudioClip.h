#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/Tone.h"

namespace Cordial {

/// A sound, synthesised from its recipe when it is first heard.
class AudioClip : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// In seconds, at pitch 1.
    float Length() const;
    /// Scaled so that the loudest is the recipe's peak: no recipe can clip.
    const std::shared_ptr<const std::vector<float>>& Samples() const;

private:
    std::vector<Tone> tones;
    float peak = 0.9f;
    float loopOverlap = 0;  ///< Seconds of its end that are faded into its beginning, so that a loop has no seam.
    mutable std::shared_ptr<const std::vector<float>> samples;
};

}  // namespace Cordial
