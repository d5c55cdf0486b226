/*
 * Adds the screen's type, which the data must supply, to Panel's fields.
 */
#include "game/screens/GameStatePanel.h"

#include "engine/assets/Fields.h"

namespace Cordial {

REGISTER_COMPONENT(GameStatePanel);

void GameStatePanel::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields.Require("type", type);
}

}  // namespace Cordial
