/*
 * Colours spans of a text and sends clicks on them to their callbacks. Painting, clicking and
 * listing the boxes each call RefreshSpans first, so a subclass can rebuild the spans there.
 * Glyphs are matched to spans by their byte offset, and the matched glyphs' boxes serve as the
 * click areas.
 */
#include "framework/ui/HypertextBase.h"

#include "engine/ui/RectTransform.h"

namespace Cordial::RoverAvizuv::UI {

bool HypertextBase::Span::Holds(const PlacedGlyph& glyph) const {
    const auto offset = static_cast<int>(glyph.offset);
    return offset >= StartIndex && offset - StartIndex < Length;
}

std::vector<Rect> HypertextBase::Span::BoundingBoxes(const TextLayout& layout) const {
    std::vector<Rect> boxes;
    int line = -1;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (!Holds(glyph)) {
            continue;
        }
        // A change of line starts a new box, so a span that wraps once yields two.
        if (std::exchange(line, glyph.line) != glyph.line) {
            boxes.push_back(glyph.box);
        }
        // The line's first glyph fixes the minimum corner; the later ones only push the maximum
        // outwards.
        boxes.back().max = glm::max(boxes.back().max, glyph.box.max);
    }
    return boxes;
}

void HypertextBase::Paint(Painter& painter) const {
    RefreshSpans();
    TextLayout layout = Layout();
    // Where spans overlap, the later one's colour wins, whereas a click goes to the earlier one.
    for (const Span& span : spans) {
        for (PlacedGlyph& glyph : layout.glyphs) {
            if (span.Holds(glyph)) {
                glyph.color = span.Color;
            }
        }
    }
    PaintLayout(painter, layout);
}

void HypertextBase::OnPointerClick(const PointerEvent& event) {
    RefreshSpans();
    const Vec2 point = Rectangle().ScreenToLocal(event.position);
    // Works on a copy, because a callback may add or rebuild spans, which would otherwise destroy
    // the one being called.
    for (const Span& span : std::vector(spans)) {
        if (std::ranges::any_of(span.BoundingBoxes(Layout()),
                                [point](const Rect& box) { return box.Contains(point); })) {
            span.Callback(text.substr(span.StartIndex, span.Length));
            return;
        }
    }
}

void HypertextBase::OnClick(int startIndex, int length, Color spanColor, Callback onClick) {
    if (!onClick) {
        throw std::invalid_argument("onClick");
    }
    // Subtracting avoids an overflow of start plus length. In a text of 10 bytes, a start of 7
    // allows a length of 3 but not 4.
    if (startIndex < 0 || length < 1 || length > std::ssize(text) - startIndex) {
        throw std::out_of_range("a span must lie inside its text");
    }
    spans.push_back({startIndex, length, spanColor, std::move(onClick)});
}

std::vector<Rect> HypertextBase::LinkBoxes() const {
    RefreshSpans();
    std::vector<Rect> boxes;
    for (const Span& span : spans) {
        std::ranges::copy(span.BoundingBoxes(Layout()), std::back_inserter(boxes));
    }
    return boxes;
}

}  // namespace Cordial::RoverAvizuv::UI
