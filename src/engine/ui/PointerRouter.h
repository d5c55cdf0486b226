#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace Cordial {

namespace Platform {
struct Touch;
}

class UiStack;

/// Turns the finger's state, tick by tick, into pointer events.
class PointerRouter {
public:
    /// `stack` is the interface as it stands in this tick.
    void Route(const Platform::Touch& touch, const UiStack& stack);

    /// The object that a press on `hit` would go to.
    static SceneObject* PressTarget(SceneObject* hit);

private:
    void Hover(SceneObject* hit);
    void Press(SceneObject* hit);
    void Drag();
    /// What a release on `hit` clicks.
    SceneObject* Clicked(SceneObject* hit, const UiStack& stack) const;
    void Release(const Ref<SceneObject>& clicked);
    void EndPress();

    PointerEvent event;
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isDragging = false;
    bool hasWandered = false;  ///< The finger has been a drag's distance from where it went down.
};

}  // namespace Cordial
