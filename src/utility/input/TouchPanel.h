#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"

namespace Cordial::QuarryUtilities {

/// Reports the touches that land on its object's graphic, in screen pixels.
class TouchPanel : public Component, public PressHandler {
public:
    void Update() override;
    void OnDisable() override { Lift(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { Lift(); }

    Event<Vec2> OnTouchStart;
    Event<Vec2> OnTouching;
    Event<Vec2> OnTouchEnd;
    bool IsTouching = false;

private:
    void Lift();
};

}  // namespace Cordial::QuarryUtilities
