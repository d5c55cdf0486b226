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
    const Rect& rect = Rectangle().LocalRect();
    const Vec2 extent = Layout().extent;
    const Vec2 corner = rect.min + (rect.Size() - extent) * Fractions(alignment);
    const Vec2 reach = effects.outlineWidth + glm::abs(effects.shadowOffset);
    return {corner - reach, corner + extent + reach};
}

float Text::PreferredWidth() const {
    return Extent(std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeight() const {
    return Extent(Rectangle().Size().x).y;
}

void Text::PaintLayout(Painter& painter, const TextLayout& layout) const {
    // A shrunk text keeps its proportions.
    TextEffects scaled = effects;
    const float shrink = fontSize > 0 ? layout.size / fontSize : 0;
    scaled.outlineWidth *= shrink;
    scaled.shadowOffset *= shrink;
    painter.DrawText(layout, color, scaled);
}

}  // namespace Cordial
