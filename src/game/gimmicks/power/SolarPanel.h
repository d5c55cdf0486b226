#pragma once

#include "game/stage/HookUpObject.h"

namespace Cordial {

/// Gives power while a laser beam falls on it, and for a few ticks after.
class SolarPanel : public HookUpObject {
public:
    void Update() override { OnDisconnectPath(); }
    void OnConnectPath() override;
    void OnDisconnectPath() override;

private:
    static constexpr int AfterglowTicks = 10;

    int OldHitLight = 0;  ///< Ticks since the last beam.
};

}  // namespace Cordial
