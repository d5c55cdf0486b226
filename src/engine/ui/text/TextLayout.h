#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Alignment.h"

#include <optional>
#include <string>
#include <vector>

namespace Cordial {

class Font;
struct Glyph;

/// Everything besides the words and the font that decides where glyphs go.
struct TextFormat {
    float size = 48;  ///< The height of an em.
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool shrinkToFit = false;
    bool richText = true;  ///< Reads <color=#RRGGBB> and </color> as tags.

    bool operator==(const TextFormat&) const = default;
};

/// The colours around a text's face. Lengths are in the text's own units.
struct TextEffects {
    Color outlineColor = Colors::Black;
    float outlineWidth = 0;  ///< Up to about a sixth of the font size.
    Color shadowColor = Colors::Clear;
    Vec2 shadowOffset{0, -4};
};

/// A visible character at its place.
struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    std::size_t offset = 0;  ///< Of its first byte in the text, tags counted.
    int line = 0;
    Vec2 pen{};
    Rect box;                    ///< An em high and as wide as the pen moves, so the boxes of a word touch.
    std::optional<Color> color;  ///< From a tag.
};

/// A text broken into lines and placed in a rectangle.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;  ///< The format's, or less after shrinking.
    Vec2 extent{};   ///< Of all lines together; it may overflow the rectangle.
    int lineCount = 0;

    static TextLayout Of(std::string_view text, const Font& font, const TextFormat& format, const Rect& rect);
    /// The extent at full size when lines may be `width` long.
    static Vec2 Measure(std::string_view text, const Font& font, const TextFormat& format, float width);
};

std::string WithoutTags(std::string_view text);

}  // namespace Cordial
