/*
 * Queues a model's merged sections for drawing, each with the material fixed in the model or,
 * where a section has none, the one this renderer holds for the section's slot.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/models/MergedMesh.h"

namespace Cordial {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("model", model);
}

Bounds MeshRenderer::WorldBounds() const {
    return model ? model->LocalBounds().Transformed(Owner().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(RenderQueue& queue) {
    for (const MergedMesh::Section& section : model->Merged().sections) {
        const Material* fixed = section.material.get();
        // A fixed colour still fades with the renderer: alpha 0.8 at opacity 0.5 is queued as 0.4.
        queue.AddMesh({&model->Uploaded(), section.firstIndex, section.indexCount}, Owner().WorldMatrix(),
                      fixed ? *fixed : *GetMaterial(section.slot),
                      fixed ? fixed->color.WithAlpha(fixed->color.a * opacity) : ShownColor(section.slot));
    }
}

}  // namespace Cordial
