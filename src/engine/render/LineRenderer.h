#pragma once

#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace Cordial {

/// Draws an unlit ribbon through points, turned to face the camera. A material's texture runs along it from left to
/// right.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) override;

    std::vector<Vec3> points;
    bool useWorldSpace = true;  ///< Otherwise the points are in its object's space.
    float startWidth = 0.2f;    ///< In world units.
    float endWidth = 0.2f;
    Gradient gradient;  ///< Along its length; multiplies the material's colour.

    Color& StartColor() { return gradient.keys.front().color; }
    Color& EndColor() { return gradient.keys.back().color; }

private:
    std::vector<Vec3> WorldPoints() const;
};

}  // namespace Cordial
