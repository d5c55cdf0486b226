#pragma once

#include "game/camera/CameraShake.h"
#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial {

class DarkLight;

/// The effects over the whole view that a stage's things reach for.
class MyEffector : public QuarryUtilities::SingletonMonobehaviour<MyEffector> {
public:
    void Describe(Fields& fields) override;

    Ref<DarkLight> darkLight;  ///< Darkens the stage until a bulb is lit.
    Ref<CameraShake> cameraShake;
};

}  // namespace Cordial
