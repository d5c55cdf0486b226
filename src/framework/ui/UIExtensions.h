#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Cordial::RoverAvizuv::UI {

/// A snapshot of where a rectangle is.
struct RectTransformValues {
    void Describe(Fields& fields);

    Vec3 LocalPosition{0};
    Vec3 AnchoredPosition{0};
    Vec2 AnchorMax{0.5f};
    Vec2 AnchorMin{0.5f};
    Vec2 OffesetMax{0};
    Vec2 OffsetMin{0};
    Vec2 Pivot{0.5f};
    Vec2 SizeDelta{0};
    Quat LocalRotation = NoRotation;
    Vec3 LocalScale{1};
};

/// Sizes, edges and snapshots of rectangles. For a graphic, pass its Rectangle().
namespace UIExtensions {

enum class HorizontalEdge { Custom, Left, Center, Right, Stretch };
/// Named from the value 0 upward, so Top is the edge at y = 0.
enum class VerticalEdge { Custom, Top, Middle, Bottom, Stretch };

inline float GetWidth(const RectTransform& rect) {
    return rect.Size().x;
}
inline float GetHeight(const RectTransform& rect) {
    return rect.Size().y;
}
inline Vec2 GetSize(const RectTransform& rect) {
    return rect.Size();
}
inline float GetDeltaWidth(const RectTransform& rect) {
    return rect.SizeDelta().x;
}
inline float GetDeltaHeight(const RectTransform& rect) {
    return rect.SizeDelta().y;
}
inline Vec2 GetDeltaSize(const RectTransform& rect) {
    return rect.SizeDelta();
}
inline Rect GetWorldRect(const RectTransform& rect) {
    return rect.WorldRect();
}
RectTransform& SetDeltaSize(RectTransform& rect, Vec2 size);
RectTransform& SetDeltaWidth(RectTransform& rect, float width);
RectTransform& SetDeltaHeight(RectTransform& rect, float height);

HorizontalEdge GetHorizontalPivot(const RectTransform& rect);
VerticalEdge GetVerticalPivot(const RectTransform& rect);
HorizontalEdge GetHorizontalAnchor(const RectTransform& rect);
VerticalEdge GetVerticalAnchor(const RectTransform& rect);

/// Shows a sector that begins at the top and runs clockwise.
void CutOffRadial360Top(Image& image, float ratio);
/// Shows a sector whose middle is at the top.
void CutOffRadial360Centerized(Image& image, float ratio);

RectTransformValues GetRectTransformValues(const RectTransform& rect);
void SetRectTransformValues(RectTransform& rect, const RectTransformValues& values);

}  // namespace UIExtensions

}  // namespace Cordial::RoverAvizuv::UI
