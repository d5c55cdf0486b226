/*
 * Lists itself in the render world while enabled, tests whether a camera sees it, and resolves
 * materials by slot. Slot 0 is `material` and slot n is `moreMaterials[n - 1]`; an empty slot
 * falls back to slot 0, and that to the world's default.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Runtime.h"

namespace Cordial {

void Renderer::Describe(Fields& fields) {
    fields.Add("material", material).Add("moreMaterials", moreMaterials).Add("color", color).Add("opacity", opacity);
    fields.Add("castsShadow", castsShadow).Add("sortingOrder", sortingOrder);
}

void Renderer::OnEnable() {
    Runtime::Get<RenderWorld>().Add(*this);
}

void Renderer::OnDisable() {
    Runtime::Get<RenderWorld>().Remove(*this);
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    return IsActiveAndEnabled() && camera.IsActiveAndEnabled() && camera.layers.Contains(Owner().Layer()) &&
           camera.CurrentView().Volume().Touches(WorldBounds());
}

const AssetRef<Material>& Renderer::GetMaterial(std::size_t slot) const {
    if (slot > 0 && slot <= moreMaterials.size() && moreMaterials[slot - 1]) {
        return moreMaterials[slot - 1];
    }
    return material ? material : Runtime::Get<RenderWorld>().defaultMaterial;
}

void Renderer::SetMaterial(AssetRef<Material> value, std::size_t slot) {
    // The list grows but never shrinks: setting slot 3 when there is one extra material leaves
    // slot 2 empty, so it falls back. `value` is a copy, so it survives the resize even if it came
    // from this list.
    moreMaterials.resize(std::max(moreMaterials.size(), slot));
    (slot == 0 ? material : moreMaterials[slot - 1]) = std::move(value);
}

Material& Renderer::OwnMaterial(std::size_t slot) {
    // Storing the resolved material in its slot gives a borrowed one a second holder, so the count
    // below exceeds 1 and it is copied. One held by this slot alone is changed in place.
    SetMaterial(GetMaterial(slot), slot);
    if (GetMaterial(slot).use_count() > 1) {
        SetMaterial(GetMaterial(slot)->Copy(), slot);
    }
    return *GetMaterial(slot);
}

Color Renderer::ShownColor(std::size_t slot) const {
    const Color shown = color.value_or(GetMaterial(slot)->color);
    return shown.WithAlpha(shown.a * opacity);
}

}  // namespace Cordial
