/*
 * Ties a powered object to its cable end and gives both, and the cable, one material. SetPlug or
 * SetHookUpObject comes first and subscribes to the end's events, which arrive at the virtual
 * OnConnected and OnDisconnected. Init then picks the material by colour, and InitRope lays the
 * cable last.
 */
#include "game/stage/NoBatteryObject.h"

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"
#include "game/loop/MyGameManager.h"
#include "game/stage/HookUpObject.h"
#include "game/stage/MyRope.h"
#include "game/stage/Plug.h"
#include "game/stage/StageFacade.h"
#include "game/stage/StageGenerator.h"

namespace Cordial {

REGISTER_COMPONENT(NoBatteryObject);

void NoBatteryObject::Describe(Fields& fields) {
    fields.Require("rope", rope).Add("painted", painted);
}

template <class CableEnd>
void NoBatteryObject::ListenTo(CableEnd& end) {
    end.OnConnected.AddListener(*this, [this] { OnConnected(); });
    end.OnDisconnected.AddListener(*this, [this] { OnDisconnected(); });
}

void NoBatteryObject::SetPlug(Plug& value) {
    plug = value;
    ListenTo(value);
}

void NoBatteryObject::SetHookUpObject(HookUpObject& end) {
    hookUpObject = end;
    ListenTo(end);
}

void NoBatteryObject::Init() {
    // Only stored here: the cable itself takes it in MyRope::Init, so this has to run before
    // InitRope.
    rope->material = ColorMaterial();
    for (const Ref<Renderer>& renderer : painted) {
        renderer->SetMaterial(rope->material);
    }
    if (plug) {
        plug->SetMaterial(rope->material);
    }
}

void NoBatteryObject::InitRope() {
    // The plug wins if both are set. Without a plug there must be a hook-up object.
    rope->end = plug ? plug->Anchor : hookUpObject->Anchor;
    rope->Init();
}

AssetRef<Material> NoBatteryObject::ColorMaterial() const {
    return MyGameManager::Instance()->Stage->Generator->GetPhoneMaterial(static_cast<int>(color));
}

}  // namespace Cordial
