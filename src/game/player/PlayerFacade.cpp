/*
 * Finds the controller on its own object in Awake, which Init relies on; listeners of OnPlugIn
 * must register after Init, which removes them.
 */
#include "game/player/PlayerFacade.h"

#include "game/player/PlayerController.h"

namespace Cordial {

REGISTER_COMPONENT(PlayerFacade);

void PlayerFacade::Awake() {
    Controller = GetComponent<PlayerController>();
}

void PlayerFacade::Init() {
    Controller->OnPlugIn.RemoveAllListeners();
    Controller->draggingPlug = nullptr;
    Controller->isDraging = false;
    Controller->GotPuzzle = false;
}

}  // namespace Cordial
