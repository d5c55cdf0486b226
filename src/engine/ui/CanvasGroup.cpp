/*
 * Adds a group's settings to the UiState: alpha multiplies, and once touches are let through or
 * gray is set, a group cannot undo it. Interactability is instead looked up by walking the
 * parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiState.h"

namespace Cordial {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", alpha).Add("interactable", interactable).Add("blocksRaycasts", blocksRaycasts);
    fields.Add("grayscale", grayscale);
}

void CanvasGroup::Affect(UiState& state) const {
    state.tint.a *= Clamp01(alpha);
    state.catchesPointer = state.catchesPointer && blocksRaycasts;
    state.isGray = state.isGray || grayscale;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    // A disabled group forbids nothing, but the walk goes on above it.
    if (group && group->IsEnabled() && !group->interactable) {
        return false;
    }
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace Cordial
