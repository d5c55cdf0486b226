/*
 * Passes power from the lead's own plug on to the plug that sits in its socket. The events of its
 * own plug set isCharged, and SetCharged raises the same event on ConnectingPlug, so the news
 * travels along a chain of leads. A plug put in later hears of power only if it is there at that
 * moment.
 */
#include "game/stage/ExtensionPlugSocket.h"

#include "engine/assets/Fields.h"
#include "game/stage/MyRope.h"
#include "game/stage/Plug.h"

namespace Cordial {

REGISTER_COMPONENT(ExtensionPlugSocket);

void ExtensionPlugSocket::Describe(Fields& fields) {
    PlugSocket::Describe(fields);
    fields.Add("plug", plug).Add("rope", rope);
}

void ExtensionPlugSocket::Start() {
    if (!plug) {
        return;
    }
    plug->OnConnected.AddListener(*this, [this] { SetCharged(true); });
    plug->OnDisconnected.AddListener(*this, [this] { SetCharged(false); });
    plug->rope = rope;
    rope->Init();
}

void ExtensionPlugSocket::SetCharged(bool charged) {
    isCharged = charged;
    // The second test covers a lead plugged into itself. The exchange stands last, so the flag is
    // set only when an event follows and is cleared after it.
    if (!ConnectingPlug || ConnectingPlug.Get() == plug || std::exchange(isForwarding, true)) {
        return;
    }
    (charged ? ConnectingPlug->OnConnected : ConnectingPlug->OnDisconnected).Invoke();
    isForwarding = false;
}

void ExtensionPlugSocket::PlugIn(Plug* incoming) {
    if (!incoming) {
        return;
    }
    PlayPlugInSound();
    IsConnecting = true;
    DrawIn(*incoming);
    ConnectingPlug = incoming;
    incoming->ConnectingSocket = this;
    // Both links are set by now, so a listener finds the socket and the plug joined.
    if (isCharged) {
        incoming->OnConnected.Invoke();
    }
}

}  // namespace Cordial
