#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

class RectTransform;
namespace QuarryUtilities {
class UGUIButton;
}

/// Waits beyond the left edge of the screen, and slides in to its authored place when it is offered. On a window wider
/// than the interface's column, its screen cuts it at the column's edge, so that it waits out of sight there too.
class StageSkipButton : public Component {
public:
    /// Sends it to wait as soon as its screen first shows, so that it is never seen in its place before it is offered.
    void Awake() override;

    /// Puts it back out of sight at once, also from its way in.
    void Init();
    void Show();
    /// Where it stands once it has come in, in pixels, whether it has yet or not.
    Rect RestingRect() const;

private:
    void OnClick();
    Routine SkipForVideo();

    Vec2 startPosition{};
    Vec2 defaultPosition{};
    Ref<RectTransform> rect;
    Ref<QuarryUtilities::UGUIButton> button;
};

}  // namespace Cordial
