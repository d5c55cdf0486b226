/*
 * Records whether the stage gives this cable end power and tells the listeners, setting the flag
 * first so that they read the new state.
 */
#include "game/stage/HookUpObject.h"

#include "engine/assets/Fields.h"

namespace Cordial {

REGISTER_COMPONENT(HookUpObject);

void HookUpObject::Describe(Fields& fields) {
    fields.Require("Anchor", Anchor);
}

void HookUpObject::OnConnectPath() {
    IsConnectingPath = true;
    OnConnected.Invoke();
}

void HookUpObject::OnDisconnectPath() {
    IsConnectingPath = false;
    OnDisconnected.Invoke();
}

}  // namespace Cordial
