#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Cordial {

/// Jolts its object for a moment, also while the game is paused.
class CameraShake : public Component {
public:
    Tween Shake();
};

}  // namespace Cordial
