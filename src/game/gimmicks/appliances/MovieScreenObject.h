#pragma once

#include "game/stage/NoBatteryObject.h"

namespace Cordial {

/// A projector whose screen comes down from above the view while it has power.
class MovieScreenObject : public NoBatteryObject {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void Init() override;
    void OnConnected() override;
    void OnDisconnected() override;

private:
    static constexpr float LoweredY = 12;
    static constexpr float RaisedY = 60;

    void ShowPower();

    Ref<SceneObject> screen;
    Ref<SceneObject> light;
    float targetY = RaisedY;  ///< In the world.
};

}  // namespace Cordial
