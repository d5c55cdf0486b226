/*
 * Draws lettering through the painter, from a layout made for the element's rectangle, and
 * measures the size it would like to have.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"
#include "engine/ui/paint/Painter.h"

namespace Cordial {

REGISTER_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeLettering(fields);
}

void Text::Paint(Painter& painter) const {
    PaintLayout(painter, Layout());
}

Rect Text::PaintedRect() const {
    return InkIn(Rectangle().LocalRect());
}

float Text::PreferredWidth() const {
    return Extent(std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeight() const {
    // Depends on the width the rectangle has now, so a width must be settled before the height is
    // asked for.
    return Extent(Rectangle().Size().x).y;
}

void Text::PaintLayout(Painter& painter, const TextLayout& layout) const {
    painter.DrawText(layout, color, EffectsFor(layout));
}

}  // namespace Cordial
