/*
 * Breaks a text into lines and gives each visible character a pen position. `Read` decodes the
 * bytes into characters with glyph and colour, `Break` cuts these into lines through `NextLine`,
 * and `Place` turns a line into placed glyphs. Breaking works in ems, so trying a smaller size
 * takes only another `Break` with more room, not another reading. `Measure` stops after breaking.
 * As y grows upwards, lines are set from the rectangle's top downwards.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace Cordial {
namespace {

// In ems. Every font shares them, so a line is as high in one language as in another, with capitals in its middle.
constexpr float LineHeight = 1.25f;
// Leaves 0.275 below the baseline, and as much above capitals that are 0.7 high.
constexpr float Ascent = 0.975f;
constexpr float BoxDescent = 0.18f;
// Absorbs rounding, so that a text given exactly its measured width does not wrap.
constexpr float Tolerance = 0.001f;

constexpr float ShrinkStep = 0.96f;
// Tested before each step, so the size may end slightly lower: 0.96 to the 30th power is about
// 0.294.
constexpr float SmallestShrink = 0.3f;

struct Character {
    char32_t code = 0;
    std::size_t offset = 0;
    const Glyph* glyph = nullptr;
    std::optional<Color> color;

    bool IsBlank() const { return code <= U' ' || code == U'\u3000'; }
    float Advance() const { return glyph ? glyph->advance : 0; }
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< In ems, without trailing blanks.
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 extent{};  ///< In ems.
    bool splitsWord = false;
};

/// Applies the tag that `rest` starts with and gives its length; 0 when it starts with none.
std::size_t ReadTag(std::string_view rest, std::vector<Color>& colors) {
    constexpr std::string_view Opening = "<color=";
    constexpr std::string_view Closing = "</color>";
    if (rest.starts_with(Closing)) {
        // A closing tag with nothing open is still swallowed, not shown.
        if (!colors.empty()) {
            colors.pop_back();
        }
        return Closing.size();
    }
    const std::size_t end = rest.starts_with(Opening) ? rest.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return 0;
    }
    const std::optional<Color> color = Color::Parse(rest.substr(Opening.size(), end - Opening.size()));
    // A tag whose colour cannot be read stays in the text as ordinary characters.
    if (!color) {
        return 0;
    }
    colors.push_back(*color);
    return end + 1;
}

std::vector<Character> Read(std::string_view text, const Font& font, bool richText) {
    std::vector<Character> characters;
    std::vector<Color> colors;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const std::size_t tag = richText ? ReadTag(text.substr(offset), colors) : 0) {
            offset += tag;
            continue;
        }
        Character character{.offset = offset};
        character.code = Utf8::Next(text, offset);
        // A tab takes the glyph of the space. Other control characters get none and so have no
        // width.
        if (character.code >= U' ' || character.code == U'\t') {
            character.glyph = &font.GlyphOf(std::max(character.code, U' '));
        }
        if (!colors.empty()) {
            character.color = colors.back();
        }
        characters.push_back(character);
    }
    return characters;
}

/// Chinese and Japanese have no spaces, so a line may end after nearly any of their characters.
/// Korean syllables count too: a text whose spaces were made non-breaking has nowhere else to break.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7A3) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool CanBreakBetween(const Character& before, const Character& after) {
    constexpr std::u32string_view NeverFirst =
        U"、。，．！？：；）」』】》〉・ー〜…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)";
    constexpr std::u32string_view NeverLast = U"（「『【《〈(";
    // Blanks stay on the line they follow: "ab cd" may break after the space, not before it.
    if (after.IsBlank() || after.code == U'\u00A0' || NeverFirst.find(after.code) != std::u32string_view::npos ||
        NeverLast.find(before.code) != std::u32string_view::npos) {
        return false;
    }
    return before.IsBlank() || before.code == U'-' || IsIdeographic(before.code) || IsIdeographic(after.code);
}

// Takes characters up to a newline, the end of the text or the width, and goes back to the last
// possible break when the width is exceeded. With advances of 0.5 and a width of 1.7, "ab cd"
// notes a break at index 3 with width 1, then c would reach 2, so the line ends at 3 and the next
// starts with c.
Line NextLine(std::span<const Character> text, std::size_t begin, float maxWidth, bool& splitsWord) {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.end < text.size() && text[line.end].code != U'\n'; ++line.end) {
        const Character& character = text[line.end];
        // A width above 0 means that a visible character came before, so `line.end - 1` lies
        // within the line and leading blanks do not become a line of their own.
        if (line.width > 0 && CanBreakBetween(text[line.end - 1], character)) {
            atLastBreak = line;
        }
        pen += character.Advance();
        if (character.IsBlank()) {
            continue;
        }
        // The first visible character stays however wide it is. Otherwise a narrow rectangle would
        // yield empty lines without end.
        if (line.width > 0 && pen > maxWidth + Tolerance) {
            // With no break to go back to, the word is cut before this character.
            splitsWord = splitsWord || !atLastBreak;
            return atLastBreak.value_or(line);
        }
        line.width = pen;
    }
    return line;
}

Paragraphs Break(std::span<const Character> text, const TextFormat& format, float widthInEms) {
    Paragraphs result;
    if (text.empty()) {
        return result;
    }
    const float maxWidth = format.wrap ? widthInEms : std::numeric_limits<float>::infinity();
    for (std::size_t begin = 0;;) {
        const Line line = NextLine(text, begin, maxWidth, result.splitsWord);
        result.lines.push_back(line);
        result.extent.x = std::max(result.extent.x, line.width);
        if (line.end == text.size()) {
            break;
        }
        // The newline belongs to neither line. A text that ends in one gets an empty last line.
        begin = text[line.end].code == U'\n' ? line.end + 1 : line.end;
    }
    // Three lines with a spacing of 1.2 are 1.25 * (1 + 2 * 1.2) = 4.25 ems high.
    result.extent.y = LineHeight * (1 + static_cast<float>(result.lines.size() - 1) * format.lineSpacing);
    return result;
}

/// The leading above the first line and below the last may overflow: nothing is drawn there.
bool Fits(const Paragraphs& paragraphs, Vec2 roomInEms) {
    // A split word counts as not fitting, so shrinking goes on until words are whole or the limit
    // is reached.
    return !paragraphs.splitsWord && paragraphs.extent.x <= roomInEms.x + Tolerance &&
           paragraphs.extent.y - (LineHeight - 1) <= roomInEms.y + Tolerance;
}

void Place(TextLayout& layout, std::span<const Character> line, int number, Vec2 pen) {
    for (const Character& character : line) {
        const float advance = character.Advance() * layout.size;
        // Codes above the space all got a glyph in `Read`, so the pointer stored here is not null.
        if (!character.IsBlank()) {
            const Vec2 corner = pen - Vec2(0, BoxDescent * layout.size);
            const Rect box{corner, corner + Vec2(advance, layout.size)};
            layout.glyphs.push_back({character.glyph, character.offset, number, pen, box, character.color});
        }
        pen.x += advance;
    }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const Font& font, const TextFormat& format, const Rect& rect) {
    // Written this way round to turn away NaN as well as sizes that cannot be divided by.
    if (!(format.size > 0)) {
        return {};
    }
    const std::vector<Character> characters = Read(text, font, format.richText);
    const Vec2 room = rect.Size();
    float size = format.size;
    Paragraphs paragraphs = Break(characters, format, room.x / size);
    // Lines are broken anew at each step, because a smaller size holds more: 480 units are 10 ems
    // at 48 and about 10.4 at 46.08.
    while (format.shrinkToFit && size > format.size * SmallestShrink && !Fits(paragraphs, room / size)) {
        size *= ShrinkStep;
        paragraphs = Break(characters, format, room.x / size);
    }

    TextLayout layout{{}, size, paragraphs.extent * size, static_cast<int>(paragraphs.lines.size())};
    const Vec2 align = Fractions(format.alignment);
    // In a rectangle from 0 to 100, one centred line of size 40 is 50 high, which puts the
    // baseline at 100 - 25 - 39 = 36.
    float baseline = rect.max.y - (room.y - layout.extent.y) * (1 - align.y) - Ascent * size;
    for (int number = 0; const Line& line : paragraphs.lines) {
        const float left = rect.min.x + (room.x - line.width * size) * align.x;
        Place(layout, std::span(characters).subspan(line.begin, line.end - line.begin), number++, {left, baseline});
        baseline -= LineHeight * format.lineSpacing * size;
    }
    return layout;
}

Vec2 TextLayout::Measure(std::string_view text, const Font& font, const TextFormat& format, float width) {
    if (!(format.size > 0)) {
        return {};
    }
    return Break(Read(text, font, format.richText), format, width / format.size).extent * format.size;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        const std::size_t tag = ReadTag(text, colors);
        if (tag == 0) {
            // Copying single bytes keeps longer characters whole, since no byte inside one can be
            // the '<' of a tag.
            plain += text.front();
        }
        text.remove_prefix(std::max<std::size_t>(tag, 1));
    }
    return plain;
}

}  // namespace Cordial
