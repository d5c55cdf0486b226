#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <map>
#include <memory>
#include <vector>

namespace Cordial {

class Texture;
class Typeface;
struct DistanceField;
struct Glyph;
struct TextEffects;
struct TextLayout;

/// A piece of a distance field to draw: opaque where the texture's value exceeds `edge`.
struct GlyphQuad {
    const Texture* texture = nullptr;
    Rect box;
    Rect uv;  ///< `min` belongs to the box's bottom left.
    Color color;
    float edge = 0;
    float unitsPerValue = 0;  ///< How far one goes, in the box's units, for the texture's value to change by 1.
};

/// Keeps the distance fields of the glyphs drawn so far in a few textures.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();

    /// Shadows, then outlines, then faces, so that no outline covers a neighbour.
    std::vector<GlyphQuad> Quads(const TextLayout& layout, const Color& color, const TextEffects& effects);

private:
    struct Entry {
        const Texture* page = nullptr;  ///< Null for a glyph without ink.
        Rect box;
        Rect uv;
    };

    const Entry& EntryOf(const Glyph& glyph);
    Entry Store(const DistanceField& field);

    std::map<std::pair<const Typeface*, unsigned>, Entry> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    glm::ivec2 cursor{};
    int shelfHeight = 0;
};

}  // namespace Cordial
