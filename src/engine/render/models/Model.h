#pragma once

#include "engine/render/Bounds.h"

#include <memory>
#include <span>

namespace Cordial {

class RenderQueue;
struct Color;
struct Material;
struct ModelPart;

/// A composition of generated shapes. Its triangles are made when they are first needed, and merged so that all fixed
/// colours, and each material, take one draw call.
class Model {
public:
    /// The look of one of the slots that a renderer fills.
    struct SlotLook {
        const Material& material;
        const Color& color;
    };

    explicit Model(std::shared_ptr<const ModelPart> root);
    ~Model();

    const std::shared_ptr<const ModelPart>& Root() const { return root; }
    const Bounds& LocalBounds() const;
    std::size_t TriangleCount() const;

    void Submit(RenderQueue& queue, const Mat4& toWorld, const Renderer& renderer) const;

private:
    struct Built;

    Built& Build() const;

    std::shared_ptr<const ModelPart> root;
    mutable std::unique_ptr<Built> built;
};

}  // namespace Cordial
