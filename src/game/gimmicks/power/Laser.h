#pragma once

#include "engine/scene/Layers.h"
#include "game/stage/NoBatteryObject.h"

namespace Cordial {

class BaseEffect;
struct CastHit;
namespace QuarryUtilities {
class CustomLine;
}

/// While it has power, shoots a beam that mirrors turn, that lights solar panels and that takes coins.
class Laser : public NoBatteryObject {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Init() override;
    void OnConnected() override;
    void OnDisconnected() override;

    /// Lets the beam act on what it hit. Zero when it ends there.
    static Vec3 GetNextDirection(const CastHit& hit, Vec3 direction);
    Routine LightAnimation();
    /// Lays the beam anew, in steps of at most `distance`.
    Routine DrawLight(float distance, bool isWaitFrame);

private:
    Ref<QuarryUtilities::CustomLine> line;  ///< From the head of the beam back to the nozzle.
    Ref<SceneObject> nozzle;
    LayerMask mask{0};
    bool isFirstAnimation = true;  ///< The beam grows before it stands.
    Ref<BaseEffect> glowEffect;
};

}  // namespace Cordial
