/*
 * Carries rectangles through flat transforms and turns the vertices appended last into indexed
 * triangles, grouped into runs by style.
 */
#include "engine/ui/paint/UiMesh.h"

namespace Cordial {

Affine Affine::Inverse() const {
    const glm::mat2 inverse = glm::inverse(axes);
    return {inverse, -(inverse * origin)};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = (*this)(rect.Center());
    const Vec2 half = rect.Size() / 2.0f;
    // Absolute values make the reach hold for any turn: a 40 by 20 rectangle turned by 90 degrees
    // reaches 10 across and 20 up.
    const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
    return {center - reach, center + reach};
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void UiMesh::ClosePolygon(std::size_t count, const Style& style) {
    // Only the last run may be extended; joining an earlier one would break the order from back to
    // front.
    if (runs.empty() || runs.back().style != style) {
        runs.push_back({style, indices.size()});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size() - count);
    // A fan around the first corner: four corners give triangles 0 1 2 and 0 2 3.
    for (std::uint32_t corner = 2; corner < count; ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
    runs.back().indexCount = indices.size() - runs.back().firstIndex;
}

}  // namespace Cordial
