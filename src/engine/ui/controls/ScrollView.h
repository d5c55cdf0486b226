#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Cordial {

/// A window onto a larger child, which is dragged, coasts on and springs back from beyond its ends. It clips what is
/// below it and catches touches by itself.
class ScrollView : public Graphic, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;
    void AffectChildren(UiState& state) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// On each axis, 0 when the content's left or bottom edge is at the window's, and 1 at the other end.
    Vec2 NormalizedPosition() const;
    /// Jumps there, on the axes that scroll, and stops.
    void SetNormalizedPosition(Vec2 position);
    bool IsDragging() const { return isDragging; }

    Ref<RectTransform> content;  ///< A direct child.
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The part of its speed that is left after a second.
    Vec2 velocity{};                  ///< Of the content, in canvas units per second.

private:
    /// The anchored positions that leave no gap between the content and the window.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void Coast();

    bool isDragging = false;
    Vec2 grip{};  ///< From the finger to the content's anchored position.
    Vec2 lastPosition{};
};

}  // namespace Cordial
