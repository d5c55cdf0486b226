/*
 * Builds a tube mesh around a smoothed path and queues it for drawing. The mesh is kept between
 * frames and made again only when the points or the radius have changed, while a new origin merely
 * alters the matrix that places it.
 */
#include "engine/render/TubeRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/MeshGeometry.h"
#include "engine/render/models/Shapes.h"

#include <glm/ext/matrix_transform.hpp>

namespace Cordial {

REGISTER_COMPONENT(TubeRenderer);

void TubeRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("points", points).Add("origin", origin).Add("radius", radius).Add("useWorldSpace", useWorldSpace);
}

void TubeRenderer::SetPoints(std::span<const Vec3> values, Vec3 from) {
    origin = from;
    if (!std::ranges::equal(points, values)) {
        points.assign(values.begin(), values.end());
        builtRadius.reset();
    }
}

Mat4 TubeRenderer::ToWorld() const {
    // The origin is applied before the owner's matrix, so without useWorldSpace it is turned and
    // scaled along with the object.
    return glm::translate(useWorldSpace ? Mat4(1) : Owner().WorldMatrix(), origin);
}

Bounds TubeRenderer::WorldBounds() const {
    return Bounds::Around(points, radius).Transformed(ToWorld());
}

void TubeRenderer::Submit(RenderQueue& queue) {
    // An empty builtRadius differs from any float, so new points and a new radius both lead to a
    // rebuild.
    if (builtRadius != radius) {
        const Mesh mesh = Shapes::Tube(Shapes::SmoothPath(points, false), Vec2(radius), false, {});
        if (!geometry) {
            geometry = std::make_shared<Gl::MeshGeometry>();
        }
        geometry->Upload(mesh.vertices, mesh.indices);
        indexCount = mesh.indices.size();
        builtRadius = radius;
    }
    queue.AddMesh({geometry.get(), 0, indexCount}, ToWorld(), *GetMaterial(), ShownColor());
}

}  // namespace Cordial
