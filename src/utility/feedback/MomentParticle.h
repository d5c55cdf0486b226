#pragma once

#include "engine/particles/ParticleSystem.h"

namespace Cordial::QuarryUtilities {

/// A burst: the particle system on its object, and those of the bursts below it, each emit a fixed number at once.
class MomentParticle : public Component {
public:
    void Describe(Fields& fields) override;

    ParticleSystem& GetParticleSystem() const { return *Ref<ParticleSystem>(GetComponent<ParticleSystem>()); }
    /// Itself and those below it that were active when this was first asked.
    const std::vector<Ref<MomentParticle>>& Particles();

    void Play();
    /// Colours this burst alone. Gives the longest duration of its systems.
    float Play(const Color& color);

    int burstCount = 30;

private:
    std::vector<Ref<MomentParticle>> particles;
};

}  // namespace Cordial::QuarryUtilities
