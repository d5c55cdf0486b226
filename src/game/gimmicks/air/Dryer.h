#pragma once

#include "game/gimmicks/air/SmokeClearer.h"

namespace Cordial {

class PlugSocket;

/// Blows the damp off the stage's first socket. Until it has, a plug put in there shorts and loses the game.
class Dryer : public SmokeClearer {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    float Drift(float t) const override;
    Routine ShortCircuit(Ref<Plug> victim);

    Ref<ParticleSystem> thunderParticle;
    Ref<ParticleSystem> explosionParticle;
    Ref<PlugSocket> socket;
};

}  // namespace Cordial
