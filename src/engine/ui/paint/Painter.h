#pragma once

#include "engine/math/Color.h"
#include "engine/ui/paint/UiMesh.h"

#include <optional>
#include <span>

namespace Cordial {

class GlyphAtlas;
struct TextEffects;
struct TextLayout;

/// A rectangle with round corners and a smooth edge.
struct BoxLook {
    Rect rect;
    float radius = 0;     ///< Held to half the shorter side, so a large one gives a pill or a disc.
    float softness = 0;   ///< The width of the edge's fade.
    float thickness = 0;  ///< Above 0 only a frame of this width is drawn.
    Color top;
    Color bottom;
};

/// Turns one graphic's shapes, given in its own space, into triangles on the screen.
class Painter {
public:
    Painter(UiMesh& mesh, GlyphAtlas& atlas, const Affine& toScreen, const UiClip& clip, const Color& tint,
            bool isGray);

    float PixelsPerUnit() const { return 1 / pixel; }

    void DrawBox(const BoxLook& box);
    /// `uv.min` belongs to the rectangle's bottom left.
    void DrawPicture(const Texture& texture, const Rect& rect, const Rect& uv, const Color& color);
    /// Corners go round from the bottom left. Without a texture it is plain; an additive one only brightens.
    void DrawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Color& color,
                  bool isAdditive = false);
    void DrawText(const TextLayout& layout, const Color& color, const TextEffects& effects);

    /// From now on, draws only on the side of the line that `direction` points to.
    void KeepSide(Vec2 point, Vec2 direction);
    /// From now on, draws only in a sector. Angles run counter-clockwise from the right; the sweep may be negative.
    void KeepSector(Vec2 center, float startDegrees, float sweepDegrees);

private:
    struct Corner {
        Vec2 position;
        Vec4 color;  ///< Premultiplied.
        Vec2 uv{};
    };
    using Polygon = std::vector<Corner>;

    struct Cut {
        Vec2 point;
        Vec2 normal;
        bool isSmooth = true;  ///< False where two regions meet, which a fade would show as a seam.
    };

    Vec4 Shade(const Color& color) const;
    void Fill(std::span<const Corner> polygon);
    void FillWithin(std::span<const Corner> polygon, std::span<const Cut> cuts);
    void Emit(std::span<const Corner> polygon);
    static Polygon Beyond(std::span<const Corner> polygon, Vec2 point, Vec2 normal);
    static std::array<Corner, 4> Quad(const std::array<Vec2, 4>& corners, const Rect& uv, Vec4 color);

    UiMesh& mesh;
    GlyphAtlas& atlas;
    Affine toScreen;
    float pixel;  ///< The size of one, in the graphic's units.
    Color tint;
    bool isGray;
    UiMesh::Style style;
    Vec2 edge{};
    std::vector<std::vector<Cut>> regions;  ///< Convex and apart; none stands for everywhere.
};

}  // namespace Cordial
