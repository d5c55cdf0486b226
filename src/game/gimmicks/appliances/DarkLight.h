#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

/// The overlay that dims a stage until its bulb is lit.
class DarkLight : public Component {
public:
    void Describe(Fields& fields) override;

    void Activate();
    /// Undoes one Activate. They are counted, since a new stage stands before the old one has gone.
    void Deactivate();
    void LightOn();
    void LightOff();

private:
    Ref<SceneObject> lightImage;
    Ref<SceneObject> darkImage;
    Ref<SceneObject> backImage;
    int activations = 0;
};

}  // namespace Cordial
