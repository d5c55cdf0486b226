#pragma once

#include "engine/ui/UiComponent.h"

namespace Cordial {

/// Shows what is below it only inside its rectangle.
class RectMask : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void AffectChildren(UiState& state) const override;

    Padding padding;
};

/// Shows what is below it only where the Image on its object is opaque: in its picture, unsliced, or its rounded box.
/// A mask further up then cuts with its rectangle alone.
class Mask : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;
    void AffectChildren(UiState& state) const override;

    bool showGraphic = true;  ///< Whether the image itself is drawn too.
};

}  // namespace Cordial
