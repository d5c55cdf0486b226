#pragma once

#include "engine/scene/Component.h"

namespace Cordial::RoverAvizuv::UI {

/// Spins in steps, as a busy indicator does.
class RotationPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    float speed = 360;     ///< Degrees a second.
    float separated = 30;  ///< Degrees a step; 0 turns smoothly.
};

}  // namespace Cordial::RoverAvizuv::UI
