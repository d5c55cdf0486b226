#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Cordial {

/// Raises an event when a graphic at or below its object is clicked. While pressed, it and all below it are drawn a
/// little smaller and darker; no pose or colour that the game can read changes.
class Button : public UiComponent, public PressHandler, public ClickHandler {
public:
    /// The tint for each state.
    struct ColorBlock {
        Color normal;
        Color pressed = Color::Hex(0xEBEBEB);
        Color disabled = Color::Hex(0xDCDCE2);

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Affect(UiState& state) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// Its own flag, and that of every canvas group above it.
    bool AcceptsClicks() const override;

    /// The authored one, or else the first at or below its object.
    Graphic* TargetGraphic() const;

    Event<> onClick;
    bool interactable = true;
    ColorBlock colors;
    bool tintsWhenDisabled = true;  ///< Tinted and gray; false when its owner colours its parts itself.
    float pressedScale = 0.95f;     ///< 1 for a button as large as the screen.

private:
    /// 0 at rest and 1 when fully pressed.
    float Depth() const;
    void SetPressed(bool pressed);

    Ref<Graphic> targetGraphic;
    bool isPressed = false;
    float depthAtChange = 0;
    double changedAt = 0;
};

}  // namespace Cordial
