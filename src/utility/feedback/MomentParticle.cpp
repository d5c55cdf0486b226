/*
 * Fires a group of particle systems together. Both Play methods walk the list that Particles
 * gathers, and each emitter contributes its own burstCount.
 */
#include "utility/feedback/MomentParticle.h"

#include "engine/assets/Fields.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(MomentParticle);

void MomentParticle::Describe(Fields& fields) {
    fields.Add("burstCount", burstCount);
}

const std::vector<Ref<MomentParticle>>& MomentParticle::Particles() {
    // The search runs only while the list is empty, so emitters added after the first use are not
    // picked up.
    if (particles.empty()) {
        const std::vector<MomentParticle*> found = GetComponentsInChildren<MomentParticle>();
        particles.assign(found.begin(), found.end());
    }
    return particles;
}

void MomentParticle::Play() {
    for (const Ref<MomentParticle>& emitter : Particles()) {
        emitter->GetParticleSystem().Emit(emitter->burstCount);
    }
}

float MomentParticle::Play(const Color& color) {
    float duration = 0;
    for (const Ref<MomentParticle>& emitter : Particles()) {
        ParticleSystem& system = emitter->GetParticleSystem();
        // The given colour replaces the authored ones just for this Emit. They are moved back
        // below, so a later Play without a colour looks as authored.
        std::vector<Color> authored = std::exchange(system.startColors, {color});
        system.Emit(emitter->burstCount);
        system.startColors = std::move(authored);
        // Systems of 0.5 and 2 seconds give 2.
        duration = std::max(duration, system.duration);
    }
    return duration;
}

}  // namespace Cordial::QuarryUtilities
