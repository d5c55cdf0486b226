#pragma once

#include "engine/math/Math.h"

namespace Cordial {

class Json;
struct ReadContext;
template <class T>
struct Codec;

/// One of nine places in a rectangle, where a text or a row of elements gathers.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The place as fractions of the rectangle, from its bottom left.
inline Vec2 Fractions(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vec2(column, 2 - row) * 0.5f;
}

/// Room left free inside the edges of a rectangle.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Inset(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    Rect Outset(const Rect& rect) const { return {rect.min - Vec2(left, bottom), rect.max + Vec2(right, top)}; }
};

/// One number for all sides, [sides, top and bottom], or [left, top, right, bottom].
template <>
struct Codec<Padding> {
    static void Read(Padding& padding, const Json& json, const ReadContext& context);
};

/// The part of its parent that a rectangle is tied to, in fractions from the parent's bottom left.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// A name such as "top-left" or "stretch", a point [x, y], or [left, bottom, right, top].
template <>
struct Codec<Anchors> {
    static void Read(Anchors& anchors, const Json& json, const ReadContext& context);
};

}  // namespace Cordial
