#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/models/Model.h"

namespace Cordial {

/// Draws a model at its object. The model's parts without a colour of their own take this renderer's materials.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) override;

    AssetRef<Model> model;
};

}  // namespace Cordial
