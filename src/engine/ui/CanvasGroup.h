#pragma once

#include "engine/ui/UiComponent.h"

namespace Cordial {

/// Fades everything at and below its object, or takes it out of reach.
class CanvasGroup : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;

    /// False when a group at or above the object is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float alpha = 1;
    bool interactable = true;    ///< False disables the controls, which still stop a touch.
    bool blocksRaycasts = true;  ///< False lets touches through. Otherwise they stop here even at alpha 0.
    bool grayscale = false;
};

}  // namespace Cordial
