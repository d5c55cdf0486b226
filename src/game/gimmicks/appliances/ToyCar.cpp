/*
 * Adds only the rope's set-up; power is left to NoBatteryObject.
 */
#include "game/gimmicks/appliances/ToyCar.h"

namespace Cordial {

REGISTER_COMPONENT(ToyCar);

void ToyCar::Init() {
    NoBatteryObject::Init();
    InitRope();
}

}  // namespace Cordial
