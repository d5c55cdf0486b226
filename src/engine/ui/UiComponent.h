#pragma once

#include "engine/ui/RectTransform.h"

namespace Cordial {

struct UiState;

/// A component of the interface. An object that has one and no RectTransform is given one that fills its parent.
class UiComponent : public Component {
public:
    void OnBuilt() override;

    RectTransform& Rectangle() const;

    /// Changes how its object, and everything below it, is drawn and touched.
    virtual void Affect(UiState& /*state*/) const {}
    /// The same for what is below it alone.
    virtual void AffectChildren(UiState& /*state*/) const {}

private:
    mutable Ref<RectTransform> rectangle;
};

/// Something with a size of its own liking, which a SizeFitter gives it.
class Measurable {
public:
    virtual ~Measurable() = default;

    virtual float PreferredWidth() const = 0;
    /// At its present width.
    virtual float PreferredHeight() const = 0;
};

}  // namespace Cordial
