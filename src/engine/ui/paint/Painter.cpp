/*
 * Breaks boxes, pictures and glyphs into convex polygons, cuts them to the kept regions and
 * appends them to the shared mesh. A draw method first sets the style, and for text the edge, then
 * hands polygons to Fill, which passes them through FillWithin to Emit. Emit uses whatever style
 * and edge are set at that moment, so they must be set first. Geometry stays in the graphic's own
 * units until Emit, so widths meant in screen pixels are multiplied by `pixel`. Colours are
 * premultiplied from Shade on, so fading means scaling all four channels.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace Cordial {
namespace {

using Ink = UiMesh::Ink;

constexpr int MostCornerSteps = 20;
// The fragment shader repeats these weights for gray pictures. Change both together, or plain
// shapes and pictures turn to different grays.
constexpr Vec3 Luminance{0.299f, 0.587f, 0.114f};

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// The outline of the box moved inward by `inset`, counter-clockwise.
std::vector<Vec2> Contour(const Rect& rect, float radius, float inset, int steps) {
    // Each quadrant adds steps + 1 points whatever the inset, so two contours of one box pair up
    // point by point. Where the radius comes to 0, the points of a corner coincide but still keep
    // their places.
    constexpr std::array<Vec2, 4> Quadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const Vec2 half = glm::max(rect.Size() / 2.0f - inset, 0.0f);
    // An outward inset widens the rounding, so the curves stay concentric: radius 10 with an inset
    // of -2 gives 12.
    const float round = std::clamp(radius - inset, 0.0f, std::min(half.x, half.y));
    std::vector<Vec2> points;
    for (float start = 0; const Vec2 quadrant : Quadrants) {
        const Vec2 center = rect.Center() + quadrant * (half - round);
        for (int step = 0; step <= steps; ++step) {
            points.push_back(center +
                             round * Heading(start + 90 * static_cast<float>(step) / static_cast<float>(steps)));
        }
        start += 90;
    }
    return points;
}

}  // namespace

Painter::Painter(UiMesh& mesh, GlyphAtlas& atlas, const Affine& toScreen, const UiClip& clip, const Color& tint,
                 bool isGray)
    : mesh(mesh),
      atlas(atlas),
      toScreen(toScreen),
      pixel(1 / toScreen.Scale()),
      tint(tint),
      isGray(isGray),
      style{.clip = clip} {}

void Painter::DrawBox(const BoxLook& box) {
    style.ink = Ink::Solid;
    style.texture = nullptr;
    const Vec4 top = Shade(box.top);
    const Vec4 bottom = Shade(box.bottom);
    const auto corner = [&](Vec2 point, float coverage) {
        return Corner{point, glm::mix(bottom, top, InverseLerp(box.rect.min.y, box.rect.max.y, point.y)) * coverage};
    };
    const auto solid = [&](std::span<const Vec2> points) {
        Polygon polygon;
        std::ranges::transform(points, std::back_inserter(polygon), [&](Vec2 point) { return corner(point, 1); });
        Fill(polygon);
    };

    // A plain box that is not turned needs no smoothing and takes just four corners. A turned one
    // goes on below and gets a fade one pixel wide, because its slanting edges would show steps.
    const bool isUpright = toScreen.axes[0].y == 0 && toScreen.axes[1].x == 0;
    if (isUpright && box.radius <= 0 && box.softness <= 0 && box.thickness <= 0) {
        solid(CornersOf(box.rect));
        return;
    }

    const float radius = std::clamp(box.radius, 0.0f, std::min(box.rect.Size().x, box.rect.Size().y) / 2);
    // Half the width of the ramp, which straddles the edge: a softness of 8 fades from 4 outside
    // to 4 inside. Sharp boxes still get one pixel.
    const float fade = std::max(box.softness, pixel) / 2;
    // Steps grow with the root of the radius in pixels: 16 pixels, fade included, give 1.5 * 4 = 6
    // per corner.
    const int steps = std::clamp(static_cast<int>(1.5f * std::sqrt((radius + fade) / pixel)), 1, MostCornerSteps);
    std::vector<Vec2> outer = Contour(box.rect, radius, -fade, steps);
    float outerCoverage = 0;
    // Fills the ring between the previous contour and a new one, then makes the new one the start
    // of the next ring. Calls must therefore go inward, with growing insets.
    const auto bandTo = [&](float inset, float coverage) {
        std::vector<Vec2> inner = Contour(box.rect, radius, inset, steps);
        for (std::size_t from = 0; from < inner.size(); ++from) {
            const std::size_t to = (from + 1) % inner.size();
            Fill(std::array{corner(outer[from], outerCoverage), corner(outer[to], outerCoverage),
                            corner(inner[to], coverage), corner(inner[from], coverage)});
        }
        outer = std::move(inner);
        outerCoverage = coverage;
    };

    if (box.softness > 0) {
        // Two more bands round the ramp off, which a straight one would show as a rim.
        bandTo(-fade / 2, 0.12f);
        bandTo(fade / 2, 0.88f);
    }
    bandTo(fade, 1);
    if (box.thickness > 0) {
        // A frame 10 thick with a fade of 0.5 is full from 0.5 to 9.5 and gone at 10.5. The
        // maximum keeps the contour of a very thin frame from turning back outward.
        bandTo(std::max(box.thickness - fade, fade), 1);
        bandTo(box.thickness + fade, 0);
    } else {
        solid(outer);
    }
}

void Painter::DrawPicture(const Texture& texture, const Rect& rect, const Rect& uv, const Color& color) {
    DrawQuad(&texture, CornersOf(rect), uv, color);
}

void Painter::DrawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Color& color,
                       bool isAdditive) {
    const Ink pictureInk = isGray ? Ink::GrayPicture : Ink::Picture;
    // Gray needs an ink of its own only for textures, as Shade has already turned the plain colour
    // gray.
    style.ink = texture ? pictureInk : Ink::Solid;
    style.texture = texture;
    // With premultiplied colour, an alpha of 0 adds light without covering what lies behind.
    Fill(Quad(corners, uv, Shade(color) * Vec4(1, 1, 1, isAdditive ? 0 : 1)));
}

void Painter::DrawText(const TextLayout& layout, const Color& color, const TextEffects& effects) {
    style.ink = Ink::Glyph;
    for (const GlyphQuad& quad : atlas.Quads(layout, color, effects)) {
        // Glyphs wholly outside the clip box are dropped before they cost vertices.
        if (style.clip.Overlaps(toScreen.Bounds(quad.box))) {
            style.texture = quad.texture;
            // Turns units per field value into pixels per field value: 4 units at a pixel size of
            // 0.5 give 8. The value stays set for later shapes, whose inks do not read it.
            edge = {quad.edge, quad.unitsPerValue / pixel};
            Fill(Quad(CornersOf(quad.box), quad.uv, Shade(quad.color)));
        }
    }
}

// Replaces the regions of an earlier call instead of narrowing them. The direction must have
// length 1, because FillWithin measures its fade along it.
void Painter::KeepSide(Vec2 point, Vec2 direction) {
    regions = {{Cut{point, direction}}};
}

void Painter::KeepSector(Vec2 center, float startDegrees, float sweepDegrees) {
    // Each half of a sector is convex, however wide the whole is.
    const float from = std::min(startDegrees, startDegrees + sweepDegrees);
    // Ordering the ends lets a negative sweep share the code: a start of 90 with a sweep of -270
    // runs from -180 to 90 and is split at -45. Each half is what two half-planes share, which
    // holds for sweeps up to 360.
    const float to = from + std::abs(sweepDegrees);
    const Vec2 across = Heading((from + to) / 2 + 90);
    regions = {{Cut{center, -across, false}, Cut{center, Heading(from + 90)}},
               {Cut{center, across, false}, Cut{center, Heading(to - 90)}}};
}

Vec4 Painter::Shade(const Color& color) const {
    const Color tinted = color * tint;
    const Vec3 rgb{tinted.r, tinted.g, tinted.b};
    return Vec4(isGray ? Vec3(glm::dot(rgb, Luminance)) : rgb, 1) * Clamp01(tinted.a);
}

void Painter::Fill(std::span<const Corner> polygon) {
    if (regions.empty()) {
        Emit(polygon);
    }
    // The regions do not overlap, so a translucent polygon is not painted twice where they meet.
    for (const std::vector<Cut>& region : regions) {
        FillWithin(polygon, region);
    }
}

void Painter::FillWithin(std::span<const Corner> polygon, std::span<const Cut> cuts) {
    if (cuts.empty()) {
        Emit(polygon);
        return;
    }
    const Cut& cut = cuts.front();
    // The part inside the cut and, below, the fading strip beside it both go on to the remaining
    // cuts, so a corner between two smooth cuts fades along both.
    FillWithin(Beyond(polygon, cut.point, cut.normal), cuts.subspan(1));
    if (cut.isSmooth) {
        // The fade lies outside the cut, so that neighbouring sectors leave no gap between them.
        Polygon fade = Beyond(Beyond(polygon, cut.point, -cut.normal), cut.point - cut.normal * pixel, cut.normal);
        for (Corner& corner : fade) {
            // The strip is one pixel wide and its depth runs from 0 to -pixel, so the factor falls
            // from 1 to 0; a quarter pixel out it is 0.75.
            corner.color *= 1 + glm::dot(corner.position - cut.point, cut.normal) / pixel;
        }
        FillWithin(fade, cuts.subspan(1));
    }
}

void Painter::Emit(std::span<const Corner> polygon) {
    // Cutting can leave nothing, or just a touching point or edge. This must come before vertices
    // are added, because ClosePolygon counts back from the end of the list.
    if (polygon.size() < 3) {
        return;
    }
    for (const auto& [position, color, uv] : polygon) {
        mesh.vertices.push_back({toScreen(position), uv, edge, Pixel::Straight({color.r, color.g, color.b, color.a})});
    }
    mesh.ClosePolygon(polygon.size(), style);
}

// Walks round the polygon, keeping corners on the normal's side and adding one where an edge
// crosses the line. A convex polygon stays convex and in the same order, as the triangles in
// ClosePolygon require.
Painter::Polygon Painter::Beyond(std::span<const Corner> polygon, Vec2 point, Vec2 normal) {
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Corner& from = polygon[index];
        const Corner& to = polygon[(index + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - point, normal);
        const float toDepth = glm::dot(to.position - point, normal);
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // The depths lie on different sides here, so the divisor is not 0. Depths of 3 and -1
            // cross at 3 / 4 of the way.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.color, to.color, t),
                            glm::mix(from.uv, to.uv, t)});
        }
    }
    return kept;
}

std::array<Painter::Corner, 4> Painter::Quad(const std::array<Vec2, 4>& corners, const Rect& uv, Vec4 color) {
    const std::array<Vec2, 4> uvs = CornersOf(uv);
    return {{{corners[0], color, uvs[0]},
             {corners[1], color, uvs[1]},
             {corners[2], color, uvs[2]},
             {corners[3], color, uvs[3]}}};
}

}  // namespace Cordial
