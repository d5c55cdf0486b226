/*
 * Turns a laid out text into textured quads, filling the textures as new glyphs turn up. `Quads`
 * looks glyphs up with `EntryOf`, which at the first meeting has the typeface render a distance
 * field and `Store` pack it. Fields are kept at one size and without weight, so thickness, outline
 * and scale come from the quad's edge, box and units. Pages are only ever added, as entries and
 * quads point at them.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Typeface.h"

namespace Cordial {
namespace {

constexpr int PageSize = 1024;
constexpr float SpreadInEms = static_cast<float>(DistanceField::Spread) / DistanceField::PixelsPerEm;
/// Ems kept around the ink for its soft edge; the rest of the field is cut off, which saves filling it.
constexpr float Fringe = 0.05f;

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

std::vector<GlyphQuad> GlyphAtlas::Quads(const TextLayout& layout, const Color& color, const TextEffects& effects) {
    std::vector<GlyphQuad> quads;
    const auto add = [&](const PlacedGlyph& placed, const Color& ink, float swell, Vec2 shift) {
        const Entry& entry = EntryOf(*placed.glyph);
        if (!entry.page) {
            return;
        }
        // Ems by which the edge moves outwards. The limit, about 0.197, keeps the edge value above
        // 0; below that even the field's empty border would count as inside.
        const float grown = std::min(placed.glyph->weight + swell / layout.size, SpreadInEms - Fringe / 2);
        const Vec2 cut(std::max(SpreadInEms - grown - Fringe, 0.0f));
        // The uv height is negative, as `min` is the bottom, so adding at `min` and subtracting at
        // `max` trims both axes inwards.
        const Vec2 uvCut = cut / entry.box.Size() * entry.uv.Size();
        const Vec2 pen = placed.pen + shift;
        quads.push_back({entry.page,
                         {pen + (entry.box.min + cut) * layout.size, pen + (entry.box.max - cut) * layout.size},
                         {entry.uv.min + uvCut, entry.uv.max - uvCut},
                         ink.WithAlpha(ink.a * color.a),
                         0.5f - grown / (2 * SpreadInEms),
                         2 * SpreadInEms * layout.size});
    };

    if (effects.shadowColor.a > 0) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            add(placed, effects.shadowColor, effects.outlineWidth, effects.shadowOffset);
        }
    }
    if (effects.outlineWidth > 0) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            add(placed, effects.outlineColor, effects.outlineWidth, {});
        }
    }
    // `add` multiplies by the text's alpha, so the colour goes in opaque; an alpha of 0.5 would
    // otherwise end as 0.25.
    for (const PlacedGlyph& placed : layout.glyphs) {
        add(placed, placed.color.value_or(color.WithAlpha(1)), 0, {});
    }
    return quads;
}

const GlyphAtlas::Entry& GlyphAtlas::EntryOf(const Glyph& glyph) {
    // A glyph without a face or ink keeps its entry with a null page, so it is not rendered again.
    const auto [entry, isNew] = entries.try_emplace({glyph.face, glyph.index});
    if (isNew && glyph.face) {
        entry->second = Store(glyph.face->Render(glyph.index));
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const DistanceField& field) {
    if (field.pixels.empty() || field.width > PageSize || field.height > PageSize) {
        return {};
    }
    // Fields stand side by side on shelves. With the cursor at 1000, one 60 wide would reach 1060,
    // so it starts a new shelf below the tallest field of the old one.
    if (cursor.x + field.width > PageSize) {
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    }
    // Tested after the shelf step, which may itself have moved the cursor too low.
    if (pages.empty() || cursor.y + field.height > PageSize) {
        pages.push_back(std::make_unique<Texture>(PageSize, PageSize));
        cursor = {};
        shelfHeight = 0;
    }

    std::vector<Pixel> block;
    block.reserve(field.pixels.size());
    for (const std::uint8_t value : field.pixels) {
        block.push_back({value, value, value, value});
    }
    pages.back()->SetPixels(cursor.x, cursor.y, field.width, field.height, block);

    constexpr float Page = PageSize;
    const Rect uv{Vec2(cursor.x, cursor.y + field.height) / Page, Vec2(cursor.x + field.width, cursor.y) / Page};
    cursor.x += field.width;
    shelfHeight = std::max(shelfHeight, field.height);
    return {pages.back().get(), field.box, uv};
}

}  // namespace Cordial
