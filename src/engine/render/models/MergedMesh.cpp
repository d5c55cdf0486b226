/*
 * Flattens a tree of model parts into one mesh with a section for each distinct coat. Generate
 * works from the leaves up: it paints a part's own shape, merges in its inner parts, poses the
 * result and stamps out the copies, merging by coat at each stage. The constructor then lays the
 * remaining pieces end to end, so that each section is one unbroken run of indices.
 */
#include "engine/render/models/MergedMesh.h"

#include <glm/ext/matrix_transform.hpp>

namespace Cordial {

namespace {

/// Triangles that share a coat. Fixed colours are in their vertices, so such a coat is white and keeps only its alpha.
struct Piece {
    // Merge compares coats, so a list that it builds holds no two pieces with equal ones.
    Finish::Coat coat;
    Mesh mesh;
};

Piece Painted(Mesh mesh, const Finish& finish) {
    Finish::Coat coat = finish.coat.value_or(MaterialSlot{});
    Color color;
    if (Color* fixed = std::get_if<Color>(&coat)) {
        // The colour moves into the vertices, and opaque red and opaque blue both leave opaque
        // white as their coat, which lets them merge.
        color = std::exchange(*fixed, Colors::White.WithAlpha(fixed->a));
    }
    // Up to 1 the shade scales the colour; what exceeds 1 becomes whiteness. A shade of 1.3
    // multiplies the colour by 1 and mixes in 0.3 of white.
    const float shade = finish.shade.value_or(1);
    const Paint paint{.color = Pixel::Straight(color * std::min(shade, 1.0f)),
                      .gloss = Pixel::Byte(finish.gloss.value_or(Material::StandardGloss)),
                      .glow = Pixel::Byte(finish.glow.value_or(0)),
                      .whiteness = Pixel::Byte(shade - 1)};
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.paint = paint;
    }
    return {std::move(coat), std::move(mesh)};
}

void Merge(std::vector<Piece>& pieces, Piece piece) {
    // Materials are held by shared pointers, so they match only when they are the same object, not
    // when their contents are equal.
    const auto same = std::ranges::find(pieces, piece.coat, &Piece::coat);
    if (same == pieces.end()) {
        pieces.push_back(std::move(piece));
    } else {
        same->mesh.Append(piece.mesh);
    }
}

float LargestScale(const Mat4& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

std::vector<Piece> Generate(const ModelPart& part, const Finish& outer, Detail detail) {
    const Finish finish = part.finish.Within(outer);
    // Detail grows with the size at which the shape will be seen, through all levels above it. A
    // pose that scales by 2 with a part detail of 1.5 multiplies it by 2 * 1.5 * 1.5 = 4.5.
    detail.scale *= LargestScale(part.pose) * part.detail * part.detail;

    std::vector<Piece> originals;
    if (part.shape) {
        originals.push_back(Painted(part.shape(detail), finish));
    }
    for (const auto& inner : part.parts) {
        for (Piece& piece : Generate(*inner, finish, detail)) {
            Merge(originals, std::move(piece));
        }
    }

    Bounds posed;
    for (Piece& piece : originals) {
        piece.mesh.Transform(part.pose);
        posed.Add(part.rests ? piece.mesh.Measure() : Bounds());
    }
    // Raises a resting part until its lowest point is at height 0, before it is placed. If that
    // point is at -0.5 after posing, the lift is 0.5.
    const Mat4 lift = glm::translate(Mat4(1), Axis::Up * (posed.IsEmpty() ? 0 : -posed.min.y));

    std::vector<Piece> pieces;
    for (const Mat4& place : part.copies) {
        // Taken by value, because each place must start from the untransformed originals.
        for (Piece copy : originals) {
            copy.mesh.Transform(place * lift);
            Merge(pieces, std::move(copy));
        }
    }
    return pieces;
}

}  // namespace

MergedMesh::MergedMesh(const ModelPart& root) {
    for (const Piece& piece : Generate(root, {}, {})) {
        // The start is read before the append below. Pieces of 300 and 120 indices get the starts
        // 0 and 300.
        Section section{.firstIndex = mesh.indices.size(), .indexCount = piece.mesh.indices.size()};
        if (const auto* slot = std::get_if<MaterialSlot>(&piece.coat)) {
            section.slot = slot->index;
        } else if (const auto* color = std::get_if<Color>(&piece.coat)) {
            section.material = Material::Plain(*color);
        } else {
            section.material = std::get<std::shared_ptr<const Material>>(piece.coat);
        }
        sections.push_back(std::move(section));
        mesh.Append(piece.mesh);
    }
    bounds = mesh.Measure();
}

}  // namespace Cordial
