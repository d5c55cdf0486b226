#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace Cordial::RoverAvizuv::UI {

/// A text in which stretches are coloured and can be clicked.
class HypertextBase : public Text, public ClickHandler {
public:
    using Callback = Action<const std::string&>;

    HypertextBase() { raycastTarget = true; }

    void Paint(Painter& painter) const override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Adds a span, counted in bytes of the text. Throws without a callback, or for a stretch that is not in the text.
    void OnClick(int startIndex, int length, Color spanColor, Callback onClick);
    /// One box for each line of each span, in the object's space.
    std::vector<Rect> LinkBoxes() const;

protected:
    struct Span {
        int StartIndex;
        int Length;
        Cordial::Color Color;
        HypertextBase::Callback Callback;

        bool Holds(const PlacedGlyph& glyph) const;
        std::vector<Rect> BoundingBoxes(const TextLayout& layout) const;
    };

    /// Brings the spans up to date with the text, before they are used.
    virtual void RefreshSpans() const {}

    mutable std::vector<Span> spans;
};

}  // namespace Cordial::RoverAvizuv::UI
