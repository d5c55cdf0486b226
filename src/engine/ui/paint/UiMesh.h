#pragma once

#include "engine/math/Math.h"
#include "engine/render/Pixel.h"

#include <vector>

namespace Cordial {

class Image;
class Texture;

/// A flat transform: the part of a world matrix that shows on the screen.
struct Affine {
    glm::mat2 axes{1};
    Vec2 origin{};

    static Affine Of(const Mat4& world) { return {glm::mat2(world), Vec2(world[3])}; }

    Vec2 operator()(Vec2 point) const { return axes * point + origin; }
    /// This one after the other.
    Affine operator*(const Affine& other) const { return {axes * other.axes, (*this)(other.origin)}; }
    /// The mean stretch of a length; 0 when it flattens everything and so has no inverse.
    float Scale() const { return std::sqrt(std::abs(glm::determinant(axes))); }
    Affine Inverse() const;
    /// The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const;
    bool operator==(const Affine&) const = default;
};

/// The part of the screen that a graphic may show in.
struct UiClip {
    enum class Shape { Box, Rounded, Picture };

    Rect box;  ///< In pixels. It always holds; the other shapes cut further.
    Shape shape = Shape::Box;
    Affine toShape;  ///< From pixels to the picture's texture coordinates, or to pixels from the rounded box's centre.
    const Image* picture = nullptr;
    Vec2 halfSize{};
    float radius = 0;

    void Narrow(const Rect& other) { box = {glm::max(box.min, other.min), glm::min(box.max, other.max)}; }
    bool Overlaps(const Rect& other) const { return box.Overlaps(other); }
    bool operator==(const UiClip&) const = default;
};

/// The triangles of one frame of the interface, back to front, in runs that each take one draw call.
struct UiMesh {
    enum class Ink { Solid, Picture, GrayPicture, Glyph };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec2 edge;  ///< For glyphs: the field's value at the edge, and pixels per unit of value.
        Pixel color;
    };

    struct Style {
        Ink ink = Ink::Solid;
        const Texture* texture = nullptr;
        UiClip clip;

        bool operator==(const Style&) const = default;
    };

    struct Run {
        Style style;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;

    void Clear();
    /// Makes a convex polygon of the last `count` vertices.
    void ClosePolygon(std::size_t count, const Style& style);
};

}  // namespace Cordial
