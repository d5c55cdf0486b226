#pragma once

#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace Cordial {

/// Words and how they look: what a text in the interface and one in the world share.
class Lettering {
public:
    std::string text;     ///< UTF-8.
    AssetRef<Font> font;  ///< Null for the one of the device's language.
    float fontSize = 48;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = true;
    bool shrinkToFit = false;
    bool richText = true;
    TextEffects effects;

    /// The text as it reads, without tags.
    std::string PlainText() const { return richText ? WithoutTags(text) : text; }

protected:
    void DescribeLettering(Fields& fields);
    const TextLayout& LayoutIn(const Rect& rect) const;
    /// The box around its lines, outline and shadow, when it is laid out in the rectangle.
    Rect InkIn(const Rect& rect) const;
    /// Of the font size, as shrinking to fit left it in the layout: 1 when the words fit as authored.
    float ShrinkOf(const TextLayout& layout) const;
    /// A shrunk text keeps its proportions.
    TextEffects EffectsFor(const TextLayout& layout) const;
    /// At full size.
    Vec2 Extent(float width) const;

private:
    TextFormat Format() const { return {fontSize, lineSpacing, alignment, wrap, shrinkToFit, richText}; }
    /// Drops what was worked out for other words or another format, and gives the font.
    const Font& Revalidate() const;

    struct Cache {
        std::string text;
        AssetRef<Font> givenFont;
        AssetRef<Font> font;
        TextFormat format;
        std::optional<std::pair<Rect, TextLayout>> layout;
        std::map<float, Vec2> extents;
    };

    mutable Cache cache;
};

}  // namespace Cordial
