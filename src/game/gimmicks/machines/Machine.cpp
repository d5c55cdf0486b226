/*
 * Runs the base setup first, then lays the rope, counts the machine as connected and hands its
 * colour material to the optional colour changer.
 */
#include "game/gimmicks/machines/Machine.h"

#include "engine/assets/Fields.h"
#include "utility/rendering/RendererColorChanger.h"

namespace Cordial {

void Machine::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Add("colorChanger", colorChanger);
}

void Machine::Init() {
    NoBatteryObject::Init();
    InitRope();
    IsConnecting = true;
    if (colorChanger) {
        colorChanger->SetMaterial(ColorMaterial());
    }
}

}  // namespace Cordial
