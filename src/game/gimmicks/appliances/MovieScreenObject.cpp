/*
 * Slides a screen between two heights. Power changes only set targetY and the light; Update does
 * the moving, so a change halfway turns the screen round from where it is.
 */
#include "game/gimmicks/appliances/MovieScreenObject.h"

#include "engine/assets/Fields.h"
#include "platform/Log.h"
#include "utility/math/TransformExtentions.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(MovieScreenObject);

void MovieScreenObject::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Require("screen", screen).Require("light", light);
}

void MovieScreenObject::Update() {
    // Each frame covers a share of the way that is left: at 60 frames a second, from 60 towards
    // 12, the first step is 48 / 60 = 0.8, and the steps then shrink.
    TransformExtentions::SetPositionY(*screen, Lerp(screen->Position().y, targetY, Time::Delta()));
}

void MovieScreenObject::Init() {
    NoBatteryObject::Init();
    InitRope();
    ShowPower();
    Log::Debug("on init");
}

void MovieScreenObject::OnConnected() {
    Log::Debug("on connected");
    NoBatteryObject::OnConnected();
    ShowPower();
}

void MovieScreenObject::OnDisconnected() {
    NoBatteryObject::OnDisconnected();
    ShowPower();
}

void MovieScreenObject::ShowPower() {
    light->SetActive(IsConnecting);
    targetY = IsConnecting ? LoweredY : RaisedY;
}

}  // namespace Cordial
