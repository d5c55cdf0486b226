/*
 * Works out an element's rectangle from its anchors, pivot and size delta within the rectangle
 * above it, and keeps the object's local position at the anchor point plus the anchored position.
 * Changes to size, anchors or pivot go through Reflow, which carries on downwards when the
 * rectangle came out different. Setting the anchored position only moves the object, since
 * rectangles are measured around the pivot.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/paint/UiMesh.h"

namespace Cordial {

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
    // Once placed, the object's local position is what counts, so the stored one is refreshed from
    // it before it is described.
    if (isPlaced) {
        builtPosition = AnchoredPosition();
    }
    fields.Add("anchor", anchors).Add("pivot", pivot).Add("position", builtPosition).Add("size", sizeDelta);
    fields.Add("margin", builtMargin).Add("ignoreLayout", ignoreLayout).Add("bleed", bleed);
}

void RectTransform::OnBuilt() {
    // Fixes a pivot that was not given at the middle of the anchors it was built with, so that it
    // stays when they change.
    pivot = Pivot();
    SetAnchoredPosition(builtPosition.value_or(AnchoredPosition()));
    const Padding margin = std::exchange(builtMargin, {});
    const Vec2 isStretched(glm::notEqual(anchors.min, anchors.max));
    // Turns margins into a shift and a smaller size, on stretched axes alone. With left 10, right
    // 30 and pivot 0.5, the shift is 10 - 40 * 0.5 = -10 and the size shrinks by 40: in a parent
    // 100 wide it spans 10 to 70. The margin was cleared above, so a second call does not apply it
    // twice.
    const Vec2 shift = Vec2(margin.left, margin.bottom) - margin.Total() * Pivot();
    SetAnchoredPosition(AnchoredPosition() + shift * isStretched);
    SetSizeDelta(sizeDelta - margin.Total() * isStretched);
}

void RectTransform::Awake() {
    if (!isPlaced) {
        OnBuilt();
    }
}

void RectTransform::OnParentChanged() {
    // The object's pose was just decided, so it is the anchored position that gives way.
    const Vec3 position = Owner().LocalPosition();
    // Reflow moves the object to keep its anchored position, which is why the local position is
    // saved before and put back after.
    Reflow();
    Owner().SetLocalPosition(position);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({anchorPoint + position, Owner().LocalPosition().z});
}

Vec2 RectTransform::AnchoredPositionAt(Vec2 pixel) const {
    const Vec3 point(pixel, Owner().Position().z);
    const SceneObject* parent = Owner().Parent();
    return Vec2(parent ? parent->ToLocal(point) : point) - anchorPoint;
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Reflow();
}

void RectTransform::SetSize(Vec2 size) {
    const RectTransform* parent = Parent();
    // Takes off what the anchors already span: for a width of 300 in a parent of 400, stretched
    // from 0 to 1, the delta is -100.
    SetSizeDelta(parent ? size - parent->Size() * (anchors.max - anchors.min) : size);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Must come before the anchors change, or a pivot that was not given would follow the new
    // ones.
    pivot = Pivot();
    anchors = {min, max};
    Reflow();
}

void RectTransform::SetPivot(Vec2 fractions) {
    pivot = fractions;
    Reflow();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the new size delta. Offsets of 10 and -20 give a delta of -30 and, with pivot 0.5, a
    // position of 10 - 15 = -5.
    SetAnchoredPosition(min + sizeDelta * Pivot());
}

void RectTransform::FillParent() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets({}, {});
}

Rect RectTransform::WorldRect() const {
    return Affine::Of(Owner().WorldMatrix()).Bounds(shown);
}

RectTransform* RectTransform::Parent() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

void RectTransform::Reflow() {
    isPlaced = true;
    const RectTransform* parent = Parent();
    const Rect frame = parent ? parent->rect : Rect();
    const Vec2 span = frame.Size() * (anchors.max - anchors.min);
    const Vec2 point = frame.min + frame.Size() * anchors.min + span * Pivot();
    if (point != anchorPoint) {
        // Read while the old anchor point still stands, then applied from the new one, so the
        // object moves along with its anchors.
        const Vec2 position = AnchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(position);
    }

    const Vec2 size = span + sizeDelta;
    const Rect next{-size * Pivot(), size * (1.0f - Pivot())};
    const Vec2 overhang(bleed ? Overhang() : 0, 0);
    shown = {next.min - overhang, next.max + overhang};
    // Children are laid out from this rectangle and not from the shown one, so a change in the
    // overhang alone does not reach them.
    if (std::exchange(rect, next) != next) {
        ReflowBelow(Owner());
    }
}

void RectTransform::ReflowTree() {
    Reflow();
    ReflowBelow(Owner(), true);
}

void RectTransform::ReflowBelow(const SceneObject& object, bool isForced) {
    for (const SceneObject* child : object.Children()) {
        if (auto* childRect = child->GetComponent<RectTransform>(); childRect && isForced) {
            childRect->ReflowTree();
        } else if (childRect) {
            childRect->Reflow();
        } else {
            // An object without a rectangle is passed through, just as Parent looks past it on the
            // way up.
            ReflowBelow(*child, isForced);
        }
    }
}

float RectTransform::Overhang() const {
    // A nested canvas scales as its root does.
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    // Half the difference in width, in canvas units: a screen of 1200, a column of 800 and a scale
    // of 2 give 400 / 2 / 2 = 100.
    return canvas ? (UiSystem::ScreenRect().Size().x - UiSystem::ColumnRect().Size().x) / 2 / canvas->ScaleFactor() : 0;
}

}  // namespace Cordial
