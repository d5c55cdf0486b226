/*
 * Beam hits set the count back to zero while Update raises it, so the path connects once and drops
 * after the hits cease.
 */
#include "game/gimmicks/power/SolarPanel.h"

#include "platform/Log.h"

namespace Cordial {

REGISTER_COMPONENT(SolarPanel);

void SolarPanel::OnConnectPath() {
    OldHitLight = 0;
    if (!IsConnectingPath) {
        Log::Debug("on connecting path");
        HookUpObject::OnConnectPath();
    }
}

void SolarPanel::OnDisconnectPath() {
    // Ten calls without a hit bring the count from 0 to 10; the next one disconnects.
    if (OldHitLight < AfterglowTicks) {
        ++OldHitLight;
    } else if (IsConnectingPath) {
        Log::Debug("on disconnect path");
        HookUpObject::OnDisconnectPath();
    }
}

}  // namespace Cordial
