/*
 * Ties the bulb's own look and the shared DarkLight overlay to IsConnecting. Init, OnConnected and
 * OnDisconnected each let the base class act first and then call ShowPower, which sets halo,
 * colour and overlay together.
 */
#include "game/gimmicks/appliances/LightBulb.h"

#include "engine/assets/Fields.h"
#include "game/camera/MyEffector.h"
#include "game/gimmicks/appliances/DarkLight.h"
#include "utility/rendering/RendererColorChanger.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(LightBulb);

namespace {

constexpr Color LitColor{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void LightBulb::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Require("colorChanger", colorChanger).Require("halo", halo);
}

void LightBulb::OnDestroy() {
    // Empty if Init never ran, and then there is no Activate to undo.
    if (darkLight) {
        darkLight->Deactivate();
    }
}

void LightBulb::Init() {
    NoBatteryObject::Init();
    InitRope();
    darkLight = MyEffector::Instance()->darkLight;
    darkLight->Activate();
    // Activate has just put up the dark image; this swaps it for the light one if power came
    // before Init.
    ShowPower();
}

void LightBulb::OnConnected() {
    NoBatteryObject::OnConnected();
    ShowPower();
}

void LightBulb::OnDisconnected() {
    NoBatteryObject::OnDisconnected();
    ShowPower();
}

void LightBulb::ShowPower() {
    if (!darkLight) {
        return;  // Its plug starts in a socket, and Init is yet to come.
    }
    halo->SetActive(IsConnecting);
    if (IsConnecting) {
        colorChanger->SetColor(LitColor);
        darkLight->LightOn();
    } else {
        colorChanger->SetDefaultColor();
        darkLight->LightOff();
    }
}

}  // namespace Cordial
