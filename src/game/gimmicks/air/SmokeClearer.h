#pragma once

#include "game/stage/NoBatteryObject.h"

namespace Cordial {

class ParticleSystem;
class RotateTransform;

/// Clears the smoke of its template for good when it first runs, and is done while it has power.
class SmokeClearer : public NoBatteryObject {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnConnected() override;
    void OnDisconnected() override;

protected:
    /// How far toward the propeller a cloud has gone, as a share of the way, at the progress t.
    virtual float Drift(float t) const = 0;

    bool isEnd = false;  ///< It has run, and makes no more smoke.

private:
    Routine ClearSmoke();
    Routine Carry(Ref<SceneObject> cloud);

    Ref<RotateTransform> propeller;
    std::vector<Ref<ParticleSystem>> smokeParticles;
};

/// Draws the smoke into its propeller.
class VentilationFan : public SmokeClearer {
private:
    float Drift(float t) const override;
};

}  // namespace Cordial
