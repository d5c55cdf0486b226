#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiComponent.h"

namespace Cordial {

class Painter;

/// A rectangle that is drawn and can be touched, in front of its parent and its earlier siblings. By itself it draws
/// nothing and only catches touches.
class Graphic : public UiComponent {
public:
    void Describe(Fields& fields) override;

    /// Draws in its object's own space. Not called while it is transparent or far out of view.
    virtual void Paint(Painter& /*painter*/) const {}
    /// Whether it hides all that is behind its rectangle.
    virtual bool IsOpaque() const { return false; }
    /// The box around everything that it paints.
    virtual Rect PaintedRect() const { return Rectangle().LocalRect(); }

    Color color;
    bool raycastTarget = true;  ///< Stops a touch, however transparent it is.
    Padding touchMargin;        ///< How far beyond its rectangle a touch still counts.
    bool grayscale = false;
};

}  // namespace Cordial
