#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

#include <optional>

namespace Cordial {

/// The rectangle of an interface element, tied to that of the nearest element above it. Its pivot is the object's own
/// position, so moving, turning and scaling the object work as for any other; world positions are screen pixels.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;
    void OnBuilt() override;
    void Awake() override;
    void OnEnable() override { ++timesEnabled; }
    void OnParentChanged() override;

    /// From the anchors to the pivot. Unlike a pixel, it holds when the window changes shape, so what moves on the
    /// interface moves by these.
    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    /// The anchored position that brings the pivot over this pixel, as the window stands now.
    Vec2 AnchoredPositionAt(Vec2 pixel) const;

    /// How much larger it is than the box between its anchors: its size, on an axis that is not stretched.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return rect.Size(); }
    void SetSize(Vec2 size);

    // These keep the anchored position and the size delta.
    Vec2 AnchorMin() const { return anchors.min; }
    Vec2 AnchorMax() const { return anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchors.max); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchors.min, max); }
    /// In fractions of its own size. Unless it is given, it follows the anchors that it was built with.
    Vec2 Pivot() const { return pivot.value_or((anchors.min + anchors.max) / 2.0f); }
    void SetPivot(Vec2 fractions);

    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * Pivot(); }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    /// Makes it cover its parent, now and whenever that changes.
    void FillParent();

    /// Around the pivot, in the object's own space. What bleeds is drawn and touched over all of it, though what is
    /// below it is laid out in the part of it that stands in the column.
    const Rect& LocalRect() const { return shown; }
    /// The upright box around it, in screen pixels.
    Rect WorldRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const { return Owner().ToLocal(Vec3(pixel, Owner().Position().z)); }
    bool ContainsScreenPoint(Vec2 pixel) const { return shown.Contains(ScreenToLocal(pixel)); }

    /// Null at the top of the interface.
    RectTransform* Parent() const;

    /// Works out anew every rectangle from here down, also where the one above is unchanged, as when the window
    /// changes shape but the canvas does not.
    void ReflowTree();

    /// Counts up each time it is switched on, so that a row, column or grid above places it again, however it was moved
    /// while it was off: a reused copy comes back where it belongs.
    int TimesEnabled() const { return timesEnabled; }

    bool ignoreLayout = false;  ///< A row, column or grid above it leaves it alone.
    /// Is drawn and touched on past the sides of the interface's column to the window's, as a backdrop or a screen's
    /// background is on a screen wider than the column. Only for what is not scaled within its canvas.
    bool bleed = false;

private:
    /// Works the rectangle out anew, and those below it if it changed.
    void Reflow();
    static void ReflowBelow(const SceneObject& object, bool isForced = false);
    /// How far, in its own units, the window's sides stand beyond the column's.
    float Overhang() const;

    Anchors anchors;
    std::optional<Vec2> pivot;
    Vec2 sizeDelta{};
    std::optional<Vec2> builtPosition;  ///< Only carries the anchored position from a file or an original.
    Padding builtMargin;
    Vec2 anchorPoint{};  ///< In the parent's space: where the anchored position counts from.
    Rect rect;           ///< What is below it is laid out in.
    Rect shown;          ///< The same, unless it bleeds.
    bool isPlaced = false;
    int timesEnabled = 0;
};

}  // namespace Cordial
