#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Bounds.h"

namespace Cordial {

namespace Gl {
class Geometry;
class MeshGeometry;
}  // namespace Gl
struct MergedMesh;
struct ModelPart;
struct ReadContext;
template <class T>
struct Codec;

/// A composition of generated shapes. It is checked when it is loaded; its triangles are made when first needed.
class Model : public Asset {
public:
    explicit Model(const Json& json);
    ~Model() override;

    const std::shared_ptr<const ModelPart>& Root() const { return root; }
    const MergedMesh& Merged() const;
    const Bounds& LocalBounds() const;
    const Gl::Geometry& Uploaded() const;

private:
    std::shared_ptr<const ModelPart> root;
    mutable std::unique_ptr<MergedMesh> merged;
    mutable std::unique_ptr<Gl::MeshGeometry> uploaded;
};

/// Equal models written in place are one model, so every copy of a template shares its triangles.
template <>
struct Codec<AssetRef<Model>> {
    static void Read(AssetRef<Model>& model, const Json& json, const ReadContext& context);
};

}  // namespace Cordial
