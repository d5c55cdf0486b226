/*
 * Resizes rectangles, names their pivots and anchors, cuts images into sectors, and takes and
 * restores snapshots. The edge lookups share one rule based on exact values, and the setters for
 * one side pass the other side through unchanged. A snapshot draws on both the rectangle and its
 * scene object, and restoring it writes to both.
 */
#include "framework/ui/UIExtensions.h"

#include "engine/assets/Fields.h"

namespace Cordial::RoverAvizuv::UI {

void RectTransformValues::Describe(Fields& fields) {
    fields.Add("LocalPosition", LocalPosition).Add("AnchoredPosition", AnchoredPosition);
    fields.Add("AnchorMax", AnchorMax)
        .Add("AnchorMin", AnchorMin)
        .Add("OffesetMax", OffesetMax)
        .Add("OffsetMin", OffsetMin);
    fields.Add("Pivot", Pivot)
        .Add("SizeDelta", SizeDelta)
        .Add("LocalRotation", LocalRotation)
        .Add("LocalScale", LocalScale);
}

namespace UIExtensions {
namespace {

/// Both enumerations count alike.
template <class Edge>
Edge EdgeBetween(float min, float max) {
    if (min == 0 && max == 1) {
        return Edge::Stretch;
    }
    // Only exact values have a name, so 0.49 is Custom. The cast relies on the order of the
    // enumerators: 0, 0.5 and 1 become 1, 2 and 3, which are Left, Center and Right, or Top,
    // Middle and Bottom.
    const bool isNamed = min == max && (min == 0 || min == 0.5f || min == 1);
    return isNamed ? static_cast<Edge>(1 + static_cast<int>(min * 2)) : Edge::Custom;
}

}  // namespace

RectTransform& SetDeltaSize(RectTransform& rect, Vec2 size) {
    rect.SetSizeDelta(size);
    return rect;
}

RectTransform& SetDeltaWidth(RectTransform& rect, float width) {
    return SetDeltaSize(rect, {width, rect.SizeDelta().y});
}

RectTransform& SetDeltaHeight(RectTransform& rect, float height) {
    return SetDeltaSize(rect, {rect.SizeDelta().x, height});
}

// The one pivot value goes in as both ends, so the answer is never Stretch.
HorizontalEdge GetHorizontalPivot(const RectTransform& rect) {
    return EdgeBetween<HorizontalEdge>(rect.Pivot().x, rect.Pivot().x);
}

VerticalEdge GetVerticalPivot(const RectTransform& rect) {
    return EdgeBetween<VerticalEdge>(rect.Pivot().y, rect.Pivot().y);
}

HorizontalEdge GetHorizontalAnchor(const RectTransform& rect) {
    return EdgeBetween<HorizontalEdge>(rect.AnchorMin().x, rect.AnchorMax().x);
}

VerticalEdge GetVerticalAnchor(const RectTransform& rect) {
    return EdgeBetween<VerticalEdge>(rect.AnchorMin().y, rect.AnchorMax().y);
}

void CutOffRadial360Top(Image& image, float ratio) {
    image.fill = Image::Fill::Clockwise;
    image.SetFillAmount(ratio);
    // Clears the turn that CutOffRadial360Centerized leaves on an image used for both.
    image.Owner().SetRotation(NoRotation);
}

void CutOffRadial360Centerized(Image& image, float ratio) {
    CutOffRadial360Top(image, ratio);
    // Turning by half the sector brings its middle to the top: a fill of 0.25 covers 90 degrees
    // and turns by 45.
    image.Owner().SetEulerAngles({0, 0, image.FillAmount() * 180});
}

RectTransformValues GetRectTransformValues(const RectTransform& rect) {
    const SceneObject& object = rect.Owner();
    return {object.LocalPosition(), {rect.AnchoredPosition(), object.LocalPosition().z},
            rect.AnchorMax(),       rect.AnchorMin(),
            rect.OffsetMax(),       rect.OffsetMin(),
            rect.Pivot(),           rect.SizeDelta(),
            object.LocalRotation(), object.LocalScale()};
}

void SetRectTransformValues(RectTransform& rect, const RectTransformValues& values) {
    // The offsets and the local x and y follow from the rest, so an authored snapshot may leave them out.
    rect.Owner().SetLocalPosition(values.LocalPosition);
    rect.SetAnchors(values.AnchorMin, values.AnchorMax);
    rect.SetPivot(values.Pivot);
    rect.SetSizeDelta(values.SizeDelta);
    // Comes after the local position, so that its x and y have the last word.
    rect.SetAnchoredPosition(values.AnchoredPosition);
    rect.Owner().SetLocalRotation(values.LocalRotation);
    rect.Owner().SetLocalScale(values.LocalScale);
}

}  // namespace UIExtensions

}  // namespace Cordial::RoverAvizuv::UI
