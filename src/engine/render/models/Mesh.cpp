/*
 * Builds and reshapes indexed triangle meshes while keeping each triangle wound to match its
 * normals. Shapes add vertices first and then join them by index, singly or as a grid. Append and
 * Transform keep the indices and winding valid when meshes are combined, moved or mirrored.
 */
#include "engine/render/models/Mesh.h"

namespace Cordial {

std::uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal) {
    vertices.push_back({position, normal});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float LeastSquaredArea = 1e-13f;
    const MeshVertex& first = vertices[a];
    const Vec3 face = glm::cross(vertices[b].position - first.position, vertices[c].position - first.position);
    // The cross product is twice the area long. Legs of 0.001 at a right angle give 1e-12 and
    // stay; legs of 0.0005 give 6.25e-14 and are dropped, as are grid cells that shrink to a
    // point.
    if (glm::dot(face, face) < LeastSquaredArea) {
        return;
    }
    if (glm::dot(face, first.normal + vertices[b].normal + vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::JoinGrid(std::size_t rows, std::size_t columns, bool closesRows) {
    // At least `rows` * `columns` vertices must exist, or this wraps below zero.
    const std::size_t first = vertices.size() - rows * columns;
    const auto at = [&](std::size_t row, std::size_t column) {
        // The remainder closes a ring: with 4 columns, column 4 is column 0 again.
        return static_cast<std::uint32_t>(first + row * columns + column % columns);
    };
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column < (closesRows ? columns : columns - 1); ++column) {
            AddTriangle(at(row, column), at(row, column + 1), at(row + 1, column + 1));
            AddTriangle(at(row, column), at(row + 1, column + 1), at(row + 1, column));
        }
    }
}

void Mesh::Append(const Mesh& other) {
    // Taken before the insertion, as the other mesh's vertex 0 lands here. The other mesh must not
    // be this one, whose lists grow while they are read.
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        indices.push_back(index + offset);
    }
}

void Mesh::Transform(const Mat4& matrix) {
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (MeshVertex& vertex : vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = Normalized(normalMatrix * vertex.normal);
    }
    if (Mirrors(matrix)) {
        // A mirror turns the winding round. Reversing the whole list restores it: 0 1 2, 0 2 3
        // becomes 3 2 0, 2 1 0.
        std::ranges::reverse(indices);
    }
}

Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const MeshVertex& vertex : vertices) {
        bounds.Add(vertex.position);
    }
    return bounds;
}

// The cofactors, unlike the inverse, also exist for something squashed flat.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    // Dividing by the longest column keeps the numbers moderate, and the tiny minimum avoids a
    // division by zero. Stretching x by 2 gives the factors 0.5, 1 and 1. A mirror makes the
    // cofactors point inwards, hence the sign.
    const float size = std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2]),
                                 std::numeric_limits<float>::min()});
    return cofactors * ((Mirrors(matrix) ? -1.0f : 1.0f) / size);
}

bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

}  // namespace Cordial
