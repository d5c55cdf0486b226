#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

class RectTransform;
namespace QuarryUtilities {
class UGUIButton;
}

/// Waits beyond the left edge of the screen, and slides in to its authored place when it is offered.
class StageSkipButton : public Component {
public:
    void Start() override;

    /// Puts it back out of sight.
    void Init();
    void Show();

private:
    void OnClick();

    Vec2 startPosition{};
    Vec2 defaultPosition{};
    Ref<RectTransform> rect;
    Ref<QuarryUtilities::UGUIButton> button;
};

}  // namespace Cordial
