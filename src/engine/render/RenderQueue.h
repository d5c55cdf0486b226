#pragma once

#include "engine/render/Pixel.h"
#include "engine/render/View.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Cordial {

namespace Gl {
class Geometry;
}
class Texture;
class Material;

/// One corner of an unlit triangle, in world space.
struct FlatVertex {
    Vec3 position{};
    Vec2 uv{};
    Color color;
};

/// How unlit triangles are laid over the scene. They are seen from both sides and hide nothing.
struct FlatStyle {
    const Texture* texture = nullptr;  ///< Must live until the frame is drawn.
    bool isAdditive = false;
    bool isOnTop = false;  ///< Shows even through solid things.
    float fieldEdge = 0;   ///< Above 0, the texture is a distance field, and opaque where it exceeds this.

    bool operator==(const FlatStyle&) const = default;
};

/// Collects what renderers want one camera to draw.
class RenderQueue {
public:
    /// A run of indices in a geometry of `MeshVertex`.
    struct Section {
        const Gl::Geometry* geometry = nullptr;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// What is known of the renderer that is adding to the queue.
    struct Source {
        bool isInView = true;  ///< False for what only throws its shadow into the view.
        bool castsShadow = false;
        bool isGround = false;  ///< Its top lies at the height 0.
        int sortingOrder = 0;
        float depth = 0;
        Bounds bounds;  ///< In the world, around all that the renderer adds.
    };

    /// A vertex as the shader takes it: measured from the camera, premultiplied.
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };

    /// One mesh section with its material or, without a material, a run of `FlatIndices()`.
    struct Item {
        Source source;
        Section section;
        const Material* material = nullptr;
        Color color;
        Mat4 placement{1};  ///< To points measured from the camera.
        FlatStyle style;
        std::size_t arrival = 0;  ///< Settles ties in the sorting.
    };

    /// The camera that is drawing, for whatever turns to face it.
    const View& Viewer() const { return view; }

    /// `color` takes the place of the material's. The geometry and the material must live until the frame is drawn.
    void AddMesh(const Section& section, const Mat4& toWorld, const Material& material, const Color& color);
    /// Three vertices make a triangle.
    void AddTriangles(std::span<const FlatVertex> vertices, const FlatStyle& style = {});
    /// Four vertices, in order around it, make a quadrilateral.
    void AddQuads(std::span<const FlatVertex> vertices, const FlatStyle& style = {});

    // For whatever draws the queue.
    void Restart(const View& viewer);
    void SetSource(const Source& next) { source = next; }
    const std::vector<Item>& Solids() const { return solids; }
    const std::vector<Item>& Blended() const { return blended; }
    const std::vector<PackedVertex>& FlatVertices() const { return flatVertices; }
    const std::vector<std::uint32_t>& FlatIndices() const { return flatIndices; }
    bool HasGround() const;
    /// Puts solids nearest first with the ground last, so that hidden pixels are not shaded, and the rest in the order
    /// in which it must be laid on: by sorting order, then farthest first.
    void Sort();

private:
    void AddPolygons(std::span<const FlatVertex> vertices, std::uint32_t corners, const FlatStyle& style);

    View view;
    Source source;
    std::vector<Item> solids;
    std::vector<Item> blended;
    std::vector<PackedVertex> flatVertices;
    std::vector<std::uint32_t> flatIndices;
};

}  // namespace Cordial
