#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Pixel.h"

#include <cstdint>
#include <vector>

namespace Cordial {

/// What a vertex adds to its material.
struct Paint {
    Pixel color{255, 255, 255, 255};  ///< Multiplies the material's; not premultiplied.
    std::uint8_t gloss = 128;         ///< Scales the material's; 128 keeps it.
    std::uint8_t glow = 0;            ///< How far the colour ignores light and shade.
    std::uint8_t whiteness = 0;       ///< How far the colour is mixed with white.
    std::uint8_t padding = 0;
};

/// One corner of a lit triangle.
struct MeshVertex {
    Vec3 position{};
    Vec3 normal = Axis::Up;
    Vec2 uv{};
    Paint paint;
};

/// Indexed triangles, each clockwise when seen from the front.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t AddVertex(Vec3 position, Vec3 normal);
    /// Winds it to face the way its normals do, and leaves it out when it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the last `rows` x `columns` vertices, added row by row, into a sheet.
    void JoinGrid(std::size_t rows, std::size_t columns, bool closesRows);
    void Append(const Mesh& other);
    /// The matrix may mirror and stretch.
    void Transform(const Mat4& matrix);
    Bounds Measure() const;
};

/// Turns normals as the matrix turns surfaces; the results need normalising.
glm::mat3 NormalMatrix(const Mat4& matrix);
bool Mirrors(const Mat4& matrix);

}  // namespace Cordial
