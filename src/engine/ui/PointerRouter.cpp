#include "engine/ui/PointerRouter.h"

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "platform/Host.h"

namespace Cordial {
namespace {

constexpr float DragThresholdInches = 0.05f;

/// What ends a gesture also reaches a handler that was switched off during it, which would otherwise wait for ever.
enum class Reach { Enabled, All };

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

}  // namespace

void PointerRouter::Route(const Platform::Touch& touch, SceneObject* hit) {
    event.position = touch.position;
    event.delta = touch.delta;
    if (touch.phase == Platform::TouchPhase::Began) {
        event.pressPosition = touch.position;
        Hover(hit);
        Press(hit);
        return;
    }
    Hover(hit);
    Drag();
    if (touch.IsReleased()) {
        Release(touch.phase == Platform::TouchPhase::Ended ? hit : nullptr);
        Hover(nullptr);
    }
}

SceneObject* PointerRouter::PressTarget(SceneObject* hit) {
    return Nearest<PressHandler, ClickHandler>(hit);
}

void PointerRouter::Hover(SceneObject* hit) {
    SceneObject* target = Nearest<HoverHandler>(hit);
    if (target != hovered) {
        Send(std::exchange(hovered, target), &HoverHandler::OnPointerExit, event, Reach::All);
        Send(hovered, &HoverHandler::OnPointerEnter, event);
    }
}

void PointerRouter::Press(SceneObject* hit) {
    pressed = PressTarget(hit);
    dragged = Nearest<DragHandler>(hit);
    isDragging = false;
    Send(pressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Drag() {
    const float threshold = DragThresholdInches * Runtime::Host().screen.dpi;
    if (dragged && !isDragging && glm::distance(event.position, event.pressPosition) >= threshold) {
        isDragging = true;
        if (pressed.Get() != dragged.Get()) {
            EndPress();
        }
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    if (isDragging && event.delta != Vec2(0)) {
        Send(dragged, &DragHandler::OnDrag, event);
    }
}

void PointerRouter::Release(SceneObject* hit) {
    const Ref<SceneObject> clicked = !isDragging && PressTarget(hit) == pressed ? pressed : Ref<SceneObject>();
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
