#include "game/camera/MyEffector.h"

#include "engine/assets/Fields.h"

namespace Cordial {

REGISTER_COMPONENT(MyEffector);

void MyEffector::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Add("DarkLight", DarkLight).Require("CameraShake", cameraShake);
}

}  // namespace Cordial
