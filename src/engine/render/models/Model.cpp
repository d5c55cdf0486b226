/*
 * Reads models and makes their triangles on demand, in two cached steps: Merged builds the mesh
 * from the part tree, and Uploaded copies it to the driver. Uploaded needs a current OpenGL
 * context, while LocalBounds needs only the mesh. The caches are filled without a lock, so first
 * calls must not overlap.
 */
#include "engine/render/models/Model.h"

#include "engine/render/gl/MeshGeometry.h"
#include "engine/render/models/MergedMesh.h"
#include "engine/scene/Runtime.h"

namespace Cordial {

namespace {

struct InlineModels {
    std::map<std::string, AssetRef<Model>> byText;
};

}  // namespace

Model::Model(const Json& json) : root(ModelPart::Read(json)) {}

Model::~Model() = default;

const MergedMesh& Model::Merged() const {
    if (!merged) {
        merged = std::make_unique<MergedMesh>(*root);
    }
    return *merged;
}

const Bounds& Model::LocalBounds() const {
    return Merged().bounds;
}

const Gl::Geometry& Model::Uploaded() const {
    if (!uploaded) {
        uploaded = std::make_unique<Gl::MeshGeometry>();
        uploaded->Upload(Merged().mesh.vertices, Merged().mesh.indices);
    }
    return *uploaded;
}

void Codec<AssetRef<Model>>::Read(AssetRef<Model>& model, const Json& json, const ReadContext&) {
    if (json.IsObject() || json.IsArray()) {
        // Reading a model may add inner ones to this map; std::map keeps the reference valid
        // meanwhile. If making it throws, the entry stays empty and the next read tries again.
        AssetRef<Model>& shared = Runtime::Get<InlineModels>().byText[json.Dump()];
        if (!shared) {
            shared = Assets::Make<Model>(json);
        }
        model = shared;
    } else {
        model = json.IsNull() ? nullptr : Assets::Load<Model>(json.AsString());
    }
}

}  // namespace Cordial
