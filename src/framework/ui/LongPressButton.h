#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"

namespace Cordial::RoverAvizuv::UI {

/// Raises its event once when it has been held for a second.
class LongPressButton : public Component, public PressHandler {
public:
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }

    Event<> onLongPress;

private:
    static constexpr float HoldSeconds = 1;

    bool isPressed = false;
    float pressedTime = 0;
};

}  // namespace Cordial::RoverAvizuv::UI
