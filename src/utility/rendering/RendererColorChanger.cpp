/*
 * Pushes one colour, shader or material to a list of renderers. The first renderer's material
 * supplies the defaults, which go back out through the same setters. Each setter does nothing
 * while `enableChanger` is off.
 */
#include "utility/rendering/RendererColorChanger.h"

#include "engine/assets/Fields.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(RendererColorChanger);

void RendererColorChanger::IndexData::Describe(Fields& fields) {
    fields.Add("Indexes", Indexes);
}

void RendererColorChanger::Describe(Fields& fields) {
    fields.Add("enableChanger", enableChanger).Add("rends", rends);
    fields.Add("colorPropertyName", colorPropertyName).Add("indexes", indexes);
}

void RendererColorChanger::RegetDefaultColor() {
    if (!rends.empty()) {
        const Material& material = *rends.front()->GetMaterial();
        CurrentColor = defaultColor = material.color;
        defaultShader = material.shader;
    }
}

void RendererColorChanger::SetColor(Color color) {
    // The order of the tests matters: a disabled changer keeps its old CurrentColor, while under
    // another property name the new colour is recorded though no renderer is touched.
    if (!enableChanger || std::exchange(CurrentColor, color) == color || colorPropertyName != "_Color") {
        return;
    }
    for (Renderer* renderer : rends) {
        if (renderer) {
            renderer->color = color;
        }
    }
}

void RendererColorChanger::SetShader(Shader shader) {
    if (!enableChanger) {
        return;
    }
    for (const Ref<Renderer>& renderer : rends) {
        renderer->OwnMaterial().shader = shader;
    }
}

void RendererColorChanger::SetMaterial(const AssetRef<Material>& material) {
    if (!enableChanger) {
        return;
    }
    // With three renderers and indexes {{1, 2}, {}}, the first takes the material in slots 1 and
    // 2, the second in slot 0, and the third keeps its own.
    for (size_t k = 0; k < rends.size() && (indexes.empty() || k < indexes.size()); ++k) {
        const bool hasSlots = !indexes.empty() && !indexes[k].Indexes.empty();
        for (const int slot : hasSlots ? indexes[k].Indexes : std::vector{0}) {
            rends[k]->SetMaterial(material, slot);
        }
    }
}

}  // namespace Cordial::QuarryUtilities
