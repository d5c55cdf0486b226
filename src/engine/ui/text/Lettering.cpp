/*
 * Serves layouts and measurements of one text from a cache. `LayoutIn` and `Extent` call
 * `Revalidate` first, as it empties the cache once the text, font or format differs from what it
 * was filled for. Effects are not compared, so changing them costs no new layout.
 */
#include "engine/ui/text/Lettering.h"

#include "engine/assets/Fields.h"

namespace Cordial {
namespace {

constexpr std::size_t MostCachedExtents = 4;

}  // namespace

void Lettering::DescribeLettering(Fields& fields) {
    fields.Add("text", text).Add("font", font).Add("fontSize", fontSize).Add("alignment", alignment);
    fields.Add("lineSpacing", lineSpacing).Add("wrap", wrap).Add("shrinkToFit", shrinkToFit).Add("richText", richText);
    fields.Add("outlineColor", effects.outlineColor).Add("outlineWidth", effects.outlineWidth);
    fields.Add("shadowColor", effects.shadowColor).Add("shadowOffset", effects.shadowOffset);
}

const TextLayout& Lettering::LayoutIn(const Rect& rect) const {
    const Font& used = Revalidate();
    if (!cache.layout || cache.layout->first != rect) {
        cache.layout.emplace(rect, TextLayout::Of(text, used, cache.format, rect));
    }
    return cache.layout->second;
}

Rect Lettering::InkIn(const Rect& rect) const {
    const Vec2 extent = LayoutIn(rect).extent;
    const Vec2 corner = rect.min + (rect.Size() - extent) * Fractions(alignment);
    // An outline of 3 with a shadow at (0, -4) reaches 3 sideways and 7 up and down. These are the
    // authored lengths, so the box is roomy around a shrunk text.
    const Vec2 reach = effects.outlineWidth + glm::abs(effects.shadowOffset);
    return {corner - reach, corner + extent + reach};
}

float Lettering::ShrinkOf(const TextLayout& layout) const {
    return fontSize > 0 ? layout.size / fontSize : 0;
}

TextEffects Lettering::EffectsFor(const TextLayout& layout) const {
    const float shrink = ShrinkOf(layout);
    return {effects.outlineColor, effects.outlineWidth * shrink, effects.shadowColor, effects.shadowOffset * shrink};
}

Vec2 Lettering::Extent(float width) const {
    const Font& used = Revalidate();
    if (!cache.extents.contains(width)) {
        // Keeps the map small when the width changes all the time.
        if (cache.extents.size() == MostCachedExtents) {
            cache.extents.clear();
        }
        cache.extents[width] = TextLayout::Measure(text, used, cache.format, width);
    }
    return cache.extents[width];
}

const Font& Lettering::Revalidate() const {
    // Compares the font as it was given, since a null one would never equal the default that
    // stands in for it.
    if (!cache.font || cache.text != text || cache.givenFont.get() != font.get() || cache.format != Format()) {
        // `layout` and `extents` are left out and so become empty.
        cache = {text, font, font ? font : Font::Default(), Format()};
    }
    return *cache.font;
}

}  // namespace Cordial
