#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Cordial {

class Camera;
class Plug;
class PlugSocket;

/// Turns touches into the player's one action: picking a plug up, dragging it, and letting it go.
class PlayerController : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// The point of the floor under a finger whose held plug hovers over the place.
    Vec3 FingerFor(Vec3 place) const;

    Ref<Plug> draggingPlug;  ///< The one picked up last, also after the drag.
    bool isDraging = false;
    Vec3 offset{0, 1.5f, 2};  ///< From the floor under the finger to the held plug, so that the finger hides nothing.
    Event<Plug&> OnPlugIn;    ///< Just before a dropped plug goes in.
    bool GotPuzzle = false;   ///< A puzzle piece was taken on this stage.

private:
    void OnTouchStart();
    void OnTouching();
    void OnTouchEnd();
    Ray FingerRay() const;
    /// A window that changes its shape under a held plug can leave the finger outside it, where a touch cannot be:
    /// the plug then waits where it is until the finger is back in the window.
    void OnWindowResized();
    void PlugIn(Plug& plug, PlugSocket& socket);
    /// A mouse of the standing stage has found a cable, and no plug gives power until it bites.
    static bool IsFoundMouse();

    Ref<Camera> mainCamera;
    bool isLeftOutside = false;  ///< The held plug waits for the finger that a resize left outside the window.
};

}  // namespace Cordial
