#pragma once

#include "game/stage/NoBatteryObject.h"

namespace Cordial {

class Animator;

/// Warms up for half a second, and then shows a picture for as long as it has power.
class Television : public NoBatteryObject {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnConnected() override;
    void OnDisconnected() override;

private:
    Routine SwitchOn();

    Ref<Animator> anim;  ///< Has the states "Empty" and "Full".
};

}  // namespace Cordial
