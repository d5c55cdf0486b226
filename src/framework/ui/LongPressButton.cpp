/*
 * Adds up frame times while pressed and raises the event at the limit.
 */
#include "framework/ui/LongPressButton.h"

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(LongPressButton);

void LongPressButton::Update() {
    if (!isPressed) {
        return;
    }
    pressedTime += Time::Delta();
    if (pressedTime >= HoldSeconds) {
        // Cleared before the event, so holding on raises nothing more until the next press.
        isPressed = false;
        onLongPress.Invoke();
    }
}

void LongPressButton::OnPointerDown(const PointerEvent&) {
    isPressed = true;
    pressedTime = 0;
}

}  // namespace Cordial::RoverAvizuv::UI
