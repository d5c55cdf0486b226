/*
 * Binds the scene's shared view effects from its authored fields; the shake is required, the dark
 * light is not.
 */
#include "game/camera/MyEffector.h"

#include "engine/assets/Fields.h"
#include "game/gimmicks/appliances/DarkLight.h"

namespace Cordial {

REGISTER_COMPONENT(MyEffector);

void MyEffector::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Add("DarkLight", darkLight).Require("CameraShake", cameraShake);
}

}  // namespace Cordial
