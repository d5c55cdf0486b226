#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

class PlayerController;

/// The game loop's handle on the player.
class PlayerFacade : public Component {
public:
    void Awake() override;

    /// Forgets everything about the stage before.
    void Init();
    void OnGameStart() {}
    void OnGameEnd() {}

    Ref<PlayerController> Controller;
};

}  // namespace Cordial
