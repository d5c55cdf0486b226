#pragma once

#include "engine/math/Math.h"

// A component hears of touches by deriving from these. A touch belongs to the frontmost graphic under it; each kind of
// event then goes to the enabled handlers on the nearest object, from that graphic's upwards, that has any.
namespace Cordial {

/// The finger, in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};  ///< Since the last tick.
    Vec2 pressPosition{};
};

/// Every down is followed by one up: at the release, wherever that is, or when something above starts to drag.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

/// A click is a press and a release on the same object, without a drag between them; or a release where the press
/// went down, from under which the object has moved, such as a button that slides in, while it can still be reached.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;

    virtual void OnPointerClick(const PointerEvent& event) = 0;
    /// While false, clicks stop here unheard.
    virtual bool AcceptsClicks() const { return true; }
};

/// A drag begins once the finger has moved a little way from where it went down.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// The finger enters by going down or sliding on, and exits by lifting or sliding off.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

}  // namespace Cordial
