#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiStack.h"

namespace Cordial {

class LayoutController;
class UiMeshRenderer;

/// Runs the interface: fits the canvases to the screen, routes the finger, lays out, and draws over the cameras.
class UiSystem {
public:
    UiSystem();
    ~UiSystem();

    static UiSystem& Current();
    /// The whole window, in pixels.
    static Rect ScreenRect();
    /// Where the interface is laid out: the whole of a phone's screen, and on a wider one, such as a tablet's or a
    /// desktop's, a column as wide as `WidestColumn` of its height in the middle, as the game is made for portrait.
    /// The stage's floor is drawn on beyond it.
    static Rect ColumnRect();

    static constexpr float WidestColumn = 3.0f / 4;  ///< Width over height.

    /// Holds only until the scene next changes.
    UiStack Stack() const { return UiStack(canvases); }
    /// Whether the finger is on something that stops touches; false when there is no finger.
    bool IsPointerOverUi() const;
    /// Lays out at once what would be laid out at the end of the tick, for code that needs the sizes now.
    void UpdateLayout();

    void Add(Canvas& canvas);
    void Add(LayoutController& controller);

    /// Raised in the input step of the first tick on a screen of another size, once the canvases fit it.
    Event<> screenResized;

private:
    void FollowScreen();
    void RoutePointer();
    void Draw();

    std::vector<Ref<Canvas>> canvases;  ///< In creation order, which decides between equal sort orders.
    std::vector<Ref<LayoutController>> controllers;
    Rect fittedScreen;
    PointerRouter router;
    UiMesh mesh;
    std::unique_ptr<UiMeshRenderer> renderer;
};

}  // namespace Cordial
