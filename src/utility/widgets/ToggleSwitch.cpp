/*
 * Holds an on/off state and shows it by the track's colour and the knob's place. The look of the
 * on state is read from the scene once, before anything is moved, and a change of state then tells
 * the listeners and slides the knob.
 */
#include "utility/widgets/ToggleSwitch.h"

#include "engine/assets/Fields.h"
#include "utility/easing/Easing.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(ToggleSwitch);

void ToggleSwitch::Describe(Fields& fields) {
    fields.Require("button", button).Require("circle", circle).Require("bg", bg);
    fields.Require("unselectCirclePositionTransform", unselectCirclePositionTransform);
    fields.Add("isOn", isOn).Add("unSelectedCircleColor", unSelectedCircleColor);
}

void ToggleSwitch::OnDisable() {
    // A slide that is cut short must not leave the switch showing the old state.
    if (isInitialized && bg && circle) {
        Refresh();
    }
}

void ToggleSwitch::SetIsOn(bool value) {
    if (value != isOn) {
        isOn = value;
        OnValueChanged.Invoke(value);
        // The state may be set before Start, and the authored look must be read before the slide
        // changes it.
        Initialize();
        ChangeStateAnimation();
    }
}

void ToggleSwitch::Initialize() {
    // A second pass would take the current look for the on look and add a second listener, so that
    // one press toggled twice.
    if (std::exchange(isInitialized, true)) {
        return;
    }
    selectedCircleColor = bg->GetColor();
    selectedCirclePosition = circle->Rectangle().AnchoredPosition();
    unSelectedCirclePosition = unselectCirclePositionTransform->AnchoredPosition();
    button->AddListener(*this, [this] { SetIsOn(!isOn); });
    Refresh();
}

void ToggleSwitch::Refresh() {
    bg->SetColor(isOn ? selectedCircleColor : unSelectedCircleColor);
    circle->Rectangle().SetAnchoredPosition(KnobPosition());
}

void ToggleSwitch::ChangeStateAnimation() {
    StopAllRoutines();
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(Slide());
    } else {
        Refresh();
    }
}

Routine ToggleSwitch::Slide() {
    constexpr float SlideSeconds = 0.15f;
    const Vec2 start = circle->Rectangle().AnchoredPosition();
    co_await QBUtilities::ScalableFloatLerp(SlideSeconds, [&](float t) {
        circle->Rectangle().SetAnchoredPosition(Lerp(start, KnobPosition(), Easing::OutQuad(t)));
    });
    // The track changes colour only here, once the knob has arrived.
    Refresh();
}

}  // namespace Cordial
