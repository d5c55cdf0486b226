#pragma once

#include "game/stage/NoBatteryObject.h"

namespace Cordial {

class DarkLight;

namespace QuarryUtilities {
class RendererColorChanger;
}

/// Keeps its stage dim except while it has power, and is done for just as long.
class LightBulb : public NoBatteryObject {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;
    void Init() override;
    void OnConnected() override;
    void OnDisconnected() override;

private:
    void ShowPower();

    Ref<QuarryUtilities::RendererColorChanger> colorChanger;
    Ref<SceneObject> halo;
    Ref<DarkLight> darkLight;
};

}  // namespace Cordial
