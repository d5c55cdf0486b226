#pragma once

#include "engine/render/Renderer.h"

#include <span>

namespace Cordial {

namespace Gl {
class MeshGeometry;
}

/// Draws a smooth, lit tube through points.
class TubeRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) override;

    float radius = 0.15f;
    bool useWorldSpace = true;  ///< Otherwise the points and the radius are in its object's space.

    std::span<const Vec3> Points() const { return points; }
    /// The points are measured from `from`; points near 0 keep their precision far out in the world.
    void SetPoints(std::span<const Vec3> values, Vec3 from = {});

private:
    Mat4 ToWorld() const;

    std::vector<Vec3> points;
    Vec3 origin{};
    std::optional<float> builtRadius;  ///< Empty when the points have changed since the mesh was made.
    std::size_t indexCount = 0;
    std::shared_ptr<Gl::MeshGeometry> geometry;
};

}  // namespace Cordial
