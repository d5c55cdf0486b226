#pragma once

#include "engine/render/Material.h"
#include "engine/render/models/ModelPart.h"

namespace Cordial {

/// The triangles of a model, grouped so that each material, and all its solid fixed colours, take one draw call.
struct MergedMesh {
    /// A run of the mesh's indices.
    struct Section {
        std::shared_ptr<const Material> material;  ///< Null when it takes the renderer's.
        std::size_t slot = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    explicit MergedMesh(const ModelPart& root);

    Mesh mesh;
    std::vector<Section> sections;
    Bounds bounds;
};

}  // namespace Cordial
