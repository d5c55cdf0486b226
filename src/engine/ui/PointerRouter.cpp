/*
 * Turns one touch per tick into enter, exit, down, up, click and drag calls on scene objects.
 * Route finds the frontmost graphic, fills in the shared event and then runs Hover and Press for a
 * touch that begins, or Hover, Drag and, at the end, Release for one that goes on. The hovered,
 * pressed and dragged objects are kept between ticks, so that what was begun on an object is also
 * ended on it.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiStack.h"
#include "platform/Host.h"

namespace Cordial {
namespace {

constexpr float DragThresholdInches = 0.05f;

/// What ends a gesture also reaches a handler that was switched off during it, which would otherwise wait for ever.
enum class Reach { Enabled, All };

// Climbs from the object to the first one with an active, enabled component of one of the handler
// types. Gives null if there is none, or if it starts from null.
template <class... Handlers>
SceneObject* Nearest(SceneObject* object) {
    const auto handles = [](Component* component) {
        return component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component) || ...);
    };
    while (object && std::ranges::none_of(object->Components(), handles)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Enabled) {
    if (!object) {
        return;
    }
    // Goes through a copy of the list, because a handler may add or remove components while it
    // runs. The check for life below then passes over one that an earlier handler destroyed.
    for (Component* component : std::vector(object->Components())) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler || !component->IsAlive() || (reach == Reach::Enabled && !component->IsActiveAndEnabled())) {
            continue;
        }
        if constexpr (std::same_as<Handler, ClickHandler>) {
            if (!handler->AcceptsClicks()) {
                continue;
            }
        }
        Guarded(component, [&] { (handler->*method)(event); });
    }
}

float DragThreshold() {
    return DragThresholdInches * Runtime::Host().screen.dpi;
}

}  // namespace

void PointerRouter::Route(const Platform::Touch& touch, const UiStack& stack) {
    const Graphic* graphic = stack.HitTest(touch.position);
    SceneObject* hit = graphic ? &graphic->Owner() : nullptr;
    event.position = touch.position;
    event.delta = touch.delta;
    if (touch.phase == Platform::TouchPhase::Began) {
        event.pressPosition = touch.position;
        Hover(hit);
        Press(hit);
        return;
    }
    // Once set, this stays set until the next press, so a finger that wanders off and comes back
    // still counts as having moved. At 400 dpi the threshold is 0.05 * 400 = 20 pixels.
    hasWandered = hasWandered || glm::distance(event.position, event.pressPosition) >= DragThreshold();
    Hover(hit);
    Drag();
    if (touch.IsReleased()) {
        // Clicked has to be asked before Release runs, as that clears the pressed object. A touch
        // that is cancelled clicks nothing, but its press and drag are still ended.
        Release(touch.phase == Platform::TouchPhase::Ended && !isDragging ? Clicked(hit, stack) : nullptr);
        Hover(nullptr);
    }
}

SceneObject* PointerRouter::PressTarget(SceneObject* hit) {
    return Nearest<PressHandler, ClickHandler>(hit);
}

void PointerRouter::Hover(SceneObject* hit) {
    SceneObject* target = Nearest<HoverHandler>(hit);
    if (target != hovered) {
        // The new target is stored before the exit goes out to the old one. Sliding between two
        // graphics with the same nearest handler changes nothing and sends nothing.
        Send(std::exchange(hovered, target), &HoverHandler::OnPointerExit, event, Reach::All);
        Send(hovered, &HoverHandler::OnPointerEnter, event);
    }
}

void PointerRouter::Press(SceneObject* hit) {
    pressed = PressTarget(hit);
    dragged = Nearest<DragHandler>(hit);
    isDragging = hasWandered = false;
    Send(pressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Drag() {
    if (dragged && !isDragging && hasWandered) {
        isDragging = true;
        // An object that handles both keeps its press until the release. A press on another
        // object, such as a button inside a scrolling list, ends as soon as the drag begins.
        if (pressed.Get() != dragged.Get()) {
            EndPress();
        }
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    if (isDragging && event.delta != Vec2(0)) {
        Send(dragged, &DragHandler::OnDrag, event);
    }
}

SceneObject* PointerRouter::Clicked(SceneObject* hit, const UiStack& stack) const {
    // A button that slides or pops in may move from under a finger that stays where it went down, and the tap is still
    // meant for it, as long as it can be reached somewhere.
    if (!pressed || PressTarget(hit) == pressed || (!hasWandered && stack.Reaches(*pressed))) {
        return pressed;
    }
    return nullptr;
}

// The order is up, click, then the end of the drag. Route passes no clicked object after a drag,
// so a gesture gives a click or a drag's end, not both.
void PointerRouter::Release(const Ref<SceneObject>& clicked) {
    EndPress();
    Send(clicked, &ClickHandler::OnPointerClick, event);
    if (std::exchange(isDragging, false)) {
        Send(dragged, &DragHandler::OnEndDrag, event, Reach::All);
    }
    dragged = nullptr;
}

void PointerRouter::EndPress() {
    Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event, Reach::All);
}

}  // namespace Cordial
