/*
 * The trigger passes a machine's arrival and departure on to its button, which connects or
 * disconnects the power path, and then recolours the plate to match. Button and trigger both test
 * the tag and IsConnectingPath, so an event that would not change the state touches neither the
 * path nor the colour.
 */
#include "game/gimmicks/power/PressureButton.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "utility/core/TagName.h"

namespace Cordial {

REGISTER_COMPONENT(PressureButton);
REGISTER_COMPONENT(PressureButtonTrigger);

namespace {

bool IsMachine(const Collider& collider) {
    return collider.Owner().tag == TagName::MovementObj;
}

}  // namespace

void PressureButton::OnEnter(const Collider& coll) {
    if (IsMachine(coll) && !IsConnectingPath) {
        OnConnectPath();
    }
}

void PressureButton::OnExit(const Collider& coll) {
    if (IsMachine(coll) && IsConnectingPath) {
        OnDisconnectPath();
    }
}

void PressureButtonTrigger::Describe(Fields& fields) {
    fields.Require("button", button).Require("pressureRenderer", pressureRenderer);
    fields.Add("redColor", redColor).Add("greenColor", greenColor);
}

// The state has to be read before OnEnter, which acts on it. A second machine on a pressed plate
// gets no further than this test.
void PressureButtonTrigger::OnTriggerEnter(Collider& other) {
    if (!button->IsConnectingPath && IsMachine(other)) {
        button->OnEnter(other);
        UpdateState(true);
    }
}

void PressureButtonTrigger::OnTriggerExit(Collider& other) {
    if (button->IsConnectingPath && IsMachine(other)) {
        button->OnExit(other);
        UpdateState(false);
    }
}

void PressureButtonTrigger::UpdateState(bool isPushed) {
    pressureRenderer->OwnMaterial(1).color = isPushed ? greenColor : redColor;
}

}  // namespace Cordial
