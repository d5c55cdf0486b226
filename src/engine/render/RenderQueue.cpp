/*
 * Gathers draw items into a solid and a blended list, with positions measured from the camera.
 * Restart has to come first, because additions subtract the position of the view it stores;
 * SetSource then labels the additions that follow it, and Sort puts both lists in drawing order.
 * Flat shapes share one vertex and one index array, and their items hold a range of the indices.
 */
#include "engine/render/RenderQueue.h"

#include "engine/render/Material.h"

namespace Cordial {

void RenderQueue::Restart(const View& viewer) {
    view = viewer;
    solids.clear();
    blended.clear();
    flatVertices.clear();
    flatIndices.clear();
}

void RenderQueue::AddMesh(const Section& section, const Mat4& toWorld, const Material& material, const Color& color) {
    const bool isSolid = color.a >= 1 && !material.transparent && material.shader != Shader::Additive;
    // A solid mesh out of view is kept, since its shadow may still reach into the view; a blended
    // one is dropped.
    if (color.a <= 0 || (!isSolid && !source.isInView)) {
        return;
    }
    Mat4 placement = toWorld;
    // Column 3 is the translation: an object at x 1005 seen from x 1000 lands at 5, and such small
    // numbers keep their float precision.
    placement[3] -= Vec4(view.position, 0);
    std::vector<Item>& items = isSolid ? solids : blended;
    items.push_back({source, section, &material, color, placement, {}, items.size()});
}

void RenderQueue::AddTriangles(std::span<const FlatVertex> vertices, const FlatStyle& style) {
    AddPolygons(vertices, 3, style);
}

void RenderQueue::AddQuads(std::span<const FlatVertex> vertices, const FlatStyle& style) {
    AddPolygons(vertices, 4, style);
}

void RenderQueue::AddPolygons(std::span<const FlatVertex> vertices, std::uint32_t corners, const FlatStyle& style) {
    if (!source.isInView || vertices.size() < corners) {
        return;
    }
    const std::size_t firstIndex = flatIndices.size();
    auto first = static_cast<std::uint32_t>(flatVertices.size());
    for (const FlatVertex& vertex : vertices) {
        Pixel color = Pixel::Premultiplied(vertex.color);
        // In premultiplied blending, alpha 0 takes nothing away from what lies behind, so the
        // colour is purely added.
        color.a = style.isAdditive ? 0 : color.a;
        flatVertices.push_back({vertex.position - view.position, vertex.uv, color});
    }
    // Each shape becomes a fan around its first corner: a quad starting at vertex 8 gives 8, 9, 10
    // and 8, 10, 11. Left-over vertices that fill no shape get no indices.
    for (; first + corners <= flatVertices.size(); first += corners) {
        for (std::uint32_t corner = 2; corner < corners; ++corner) {
            flatIndices.insert(flatIndices.end(), {first, first + corner - 1, first + corner});
        }
    }
    blended.push_back({.source = source,
                       .section = {nullptr, firstIndex, flatIndices.size() - firstIndex},
                       .style = style,
                       .arrival = blended.size()});
}

bool RenderQueue::HasGround() const {
    // Flat shapes carry no material, so they do not count as ground.
    const auto isGround = [](const Item& item) { return item.source.isGround && item.material; };
    return std::ranges::any_of(solids, isGround) || std::ranges::any_of(blended, isGround);
}

void RenderQueue::Sort() {
    std::ranges::sort(
        solids, {}, [](const Item& item) { return std::tuple(item.source.isGround, item.source.depth, item.arrival); });
    std::ranges::sort(blended, {}, [](const Item& item) {
        // False sorts before true, so the negated flag lays the ground down first within its
        // sorting order.
        return std::tuple(item.source.sortingOrder, !item.source.isGround, -item.source.depth, item.arrival);
    });
}

}  // namespace Cordial
