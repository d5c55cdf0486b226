#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

/// Spins its object for as long as it is enabled.
class RotateTransform : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Vec3 angle{0, 0, 1};  ///< Times the speed, in degrees a second about its own axes.
    float speed = 100;
};

}  // namespace Cordial
