#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/Lettering.h"

namespace Cordial {

/// Words in a rectangle. It lets touches through unless it is made a raycast target.
class Text : public Graphic, public Lettering, public Measurable {
public:
    Text() { raycastTarget = false; }

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const override;
    Rect PaintedRect() const override;
    /// Of its longest line, unwrapped.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    /// Where every glyph is, in the object's space. It holds until the text next changes.
    const TextLayout& Layout() const { return LayoutIn(Rectangle().LocalRect()); }
    /// Of its font size, as it is laid out in its rectangle now: below 1 when it shrank to fit.
    float Shrink() const { return ShrinkOf(Layout()); }

protected:
    /// Draws a layout in this text's colours; an override of Paint may pass a recoloured copy of its own.
    void PaintLayout(Painter& painter, const TextLayout& layout) const;
};

}  // namespace Cordial
