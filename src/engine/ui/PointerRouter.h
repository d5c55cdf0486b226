#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace Cordial {

namespace Platform {
struct Touch;
}

/// Turns the finger's state, tick by tick, into pointer events.
class PointerRouter {
public:
    /// `hit` is the object of the frontmost graphic under the finger.
    void Route(const Platform::Touch& touch, SceneObject* hit);

    /// The object that a press on `hit` would go to.
    static SceneObject* PressTarget(SceneObject* hit);

private:
    void Hover(SceneObject* hit);
    void Press(SceneObject* hit);
    void Drag();
    void Release(SceneObject* hit);
    void EndPress();

    PointerEvent event;
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isDragging = false;
};

}  // namespace Cordial
