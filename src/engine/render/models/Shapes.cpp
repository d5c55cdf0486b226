/*
 * Builds the meshes of the basic shapes. Turned shapes become a profile, by way of Lathe or Arc,
 * that Revolve sweeps around the vertical axis; Extrusion stacks inset copies of a figure; Tube
 * strings rings along a path. Each lays out its vertices row by row and then joins them as a grid,
 * so the number and order of vertices must match the rows and columns passed to JoinGrid. Flat
 * ends come from AddCap. Taper and MapFromAbove alter a finished mesh.
 */
#include "engine/render/models/Shapes.h"

namespace Cordial::Shapes {

namespace {

constexpr float WholeTurn = 360;
constexpr float Tiny = 1e-4f;
// Applied after the rounding to a multiple of four, so it has to be one itself.
constexpr int FewestSides = 8;
constexpr int FewestTubeSides = 6;

float Share(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// The outward normals and the ear clipping rely on this direction, but figures may be authored
// either way.
void MakeAnticlockwise(std::vector<Corner>& corners) {
    if (SignedArea(corners) < 0) {
        std::ranges::reverse(corners);
    }
}

/// Fills a polygon whose two axes lie along `u` and `v`.
void AddCap(Mesh& mesh, std::span<const Vec2> polygon, Vec3 origin, Vec3 u, Vec3 v, Vec3 normal) {
    // The cap gets vertices of its own, since the edge it shares with the wall needs the flat
    // normal here. Triangulate counts from 0, so its indices are shifted past the vertices already
    // in the mesh.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2 point : polygon) {
        mesh.AddVertex(origin + u * point.x + v * point.y, normal);
    }
    for (const auto& [a, b, c] : Triangulate(polygon)) {
        mesh.AddTriangle(first + a, first + b, first + c);
    }
}

std::vector<Vec2> Inset(const Outline& outline, float distance) {
    std::vector<Vec2> polygon;
    for (const OutlinePoint& point : outline) {
        polygon.push_back(point.Inset(distance));
    }
    return polygon;
}

Mesh Revolve(const Outline& profile, float degrees, Detail detail) {
    float widest = 0;
    for (const OutlinePoint& point : profile) {
        widest = std::max(widest, point.position.x);
    }
    const bool isWhole = degrees >= WholeTurn;
    // A multiple of four sides touches all four faces of its bounding box.
    const int wholeSides = std::max(FewestSides, (detail.Pieces(widest) + 2) / 4 * 4);
    // With 24 sides for a whole turn, 90 degrees take 6 sides and 7 columns. A whole turn needs no
    // extra column, as the grid wraps around.
    const auto sides = static_cast<std::size_t>(std::ceil(static_cast<float>(wholeSides) * degrees / WholeTurn));
    const std::size_t columns = isWhole ? sides : sides + 1;
    std::vector<Vec3> spokes;
    for (std::size_t i = 0; i < columns; ++i) {
        const Vec2 direction = OnCircle(glm::radians(degrees) * Share(i, sides));
        // The sweep starts at +z and reaches +x after a quarter turn.
        spokes.emplace_back(direction.y, 0, direction.x);
    }

    Mesh mesh;
    for (const OutlinePoint& point : profile) {
        for (const Vec3 spoke : spokes) {
            mesh.AddVertex(spoke * point.position.x + Axis::Up * point.position.y,
                           spoke * point.normal.x + Axis::Up * point.normal.y);
        }
    }
    mesh.JoinGrid(profile.size(), columns, isWhole);
    if (!isWhole) {
        // A partial turn leaves the solid open at both ends. Each cap shows the profile itself,
        // facing away from the sweep.
        const std::vector<Vec2> section = Inset(profile, 0);
        AddCap(mesh, section, {}, spokes.front(), Axis::Up, glm::cross(spokes.front(), Axis::Up));
        AddCap(mesh, section, {}, spokes.back(), Axis::Up, glm::cross(Axis::Up, spokes.back()));
    }
    return mesh;
}

/// Starts at the bottom and runs anticlockwise.
Outline Arc(Vec2 center, float radius, float degrees, int pieces) {
    Outline outline;
    // Both ends are included, so a full circle repeats its first point and thereby closes the grid
    // in that direction.
    for (int i = 0; i <= pieces; ++i) {
        const Vec2 normal = OnCircle(glm::radians(degrees * static_cast<float>(i) / static_cast<float>(pieces) - 90));
        outline.push_back({center + normal * radius, normal});
    }
    return outline;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing with a nearly parallel axis would give almost no length, so steep directions use
    // another one.
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Right));
}

std::vector<Vec3> WithoutRepeats(std::span<const Vec3> points) {
    std::vector<Vec3> distinct;
    for (const Vec3 point : points) {
        // Compares only with the last point kept; a point may return later in the path.
        if (distinct.empty() || glm::distance(point, distinct.back()) > Tiny) {
            distinct.push_back(point);
        }
    }
    return distinct;
}

/// The way the path runs at each of its points, which must be distinct.
std::vector<Vec3> Headings(std::span<const Vec3> path, bool isClosed) {
    const std::size_t count = path.size();
    std::vector<Vec3> headings;
    for (std::size_t i = 0; i < count; ++i) {
        // An open end has one neighbour, so the missing side stays zero and the other decides the
        // heading.
        const Vec3 in = isClosed || i > 0 ? Normalized(path[i] - path[(i + count - 1) % count]) : Vec3();
        const Vec3 out = isClosed || i + 1 < count ? Normalized(path[(i + 1) % count] - path[i]) : Vec3();
        const Vec3 heading = Normalized(in + out);
        // Where the path doubles straight back, the two directions cancel out.
        headings.push_back(heading == Vec3() ? in : heading);
    }
    return headings;
}

/// Adds the rings of a tube one after another, without twisting between them.
class TubeRings {
public:
    TubeRings(Mesh& mesh, int sides) : mesh(mesh) {
        for (int i = 0; i < sides; ++i) {
            circle.push_back(OnCircle(2 * Pi * static_cast<float>(i) / static_cast<float>(sides)));
        }
    }

    /// `latitude` tips the ring toward the heading, in degrees; 90 is the tip of a dome.
    void Add(Vec3 center, Vec3 heading, float radius, float latitude = 0) {
        // Carries the side over from the previous ring and removes only the part along the new
        // heading, so the rings have to be added in path order. The first ring, or one whose
        // heading runs along the old side, picks a new side.
        side = Normalized(side - heading * glm::dot(side, heading));
        if (side == Vec3()) {
            side = AnyPerpendicular(heading);
        }
        const Vec3 up = glm::cross(heading, side);
        // At 0 degrees the ring lies around the center with the full radius. At 90 the cosine is
        // about 0, and all its points meet one radius ahead.
        const Vec2 tip = OnCircle(glm::radians(latitude));
        for (const Vec2 around : circle) {
            const Vec3 normal = (side * around.x + up * around.y) * tip.x + heading * tip.y;
            mesh.AddVertex(center + normal * radius, normal);
        }
    }

    // The row count comes from all vertices of the mesh, so nothing but these rings may be in it.
    void Join() { mesh.JoinGrid(mesh.vertices.size() / circle.size(), circle.size(), true); }

private:
    Mesh& mesh;
    std::vector<Vec2> circle;
    Vec3 side{};
};

}  // namespace

Mesh Lathe(std::vector<Corner> profile, float degrees, Detail detail) {
    // A profile that returns to its start encloses a ring and stays off the axis. Otherwise both
    // ends are led to the axis at their own heights, which closes the solid with flat lids. The
    // profile must not be empty.
    const bool isRing = glm::distance(profile.front().position, profile.back().position) < Tiny;
    if (!isRing) {
        profile.insert(profile.begin(), {{0, profile.front().position.y}});
        profile.push_back({{0, profile.back().position.y}});
    }
    MakeAnticlockwise(profile);
    Outline outline = RoundCorners(profile, isRing, detail);
    if (isRing && !outline.empty()) {
        // RoundCorners dropped the repeated corner, and the grid does not wrap along the profile,
        // so the first point is added again as the last row.
        outline.push_back(outline.front());
    }
    return Revolve(outline, degrees, detail);
}

Mesh Extrusion(std::vector<Corner> figure, float height, float rounding, Detail detail) {
    MakeAnticlockwise(figure);
    const Outline outline = RoundCorners(figure, true, detail);
    const float half = height / 2;
    // The side wall, where x is the distance outward from the figure. Its first and last points are the flat faces'.
    const std::array<Corner, 4> wall{
        {{{-height, -half}}, {{0, -half}, rounding}, {{0, half}, rounding}, {{-height, half}}}};
    const Outline levels = RoundCorners(wall, false, detail);
    // Nothing is built from fewer than two distinct corners, or when the height is so small that
    // corners of the wall coincide.
    if (outline.empty() || levels.size() < wall.size()) {
        return {};
    }

    Mesh mesh;
    // The outer ends of the legs only gave the rounding its direction and room, and are skipped.
    for (const OutlinePoint& level : std::span(levels).subspan(1, levels.size() - 2)) {
        for (const OutlinePoint& point : outline) {
            // Levels on the rounding have a negative x, which becomes an inset. The normal blends
            // from vertical at the faces to horizontal at the wall.
            const Vec2 place = point.Inset(-level.position.x);
            const Vec2 outward = point.normal * level.normal.x;
            mesh.AddVertex({place.x, level.position.y, place.y}, {outward.x, level.normal.y, outward.y});
        }
    }
    mesh.JoinGrid(levels.size() - 2, outline.size(), true);
    // levels[1] is where the rounding leaves the bottom face. With a rounding of 0.2 its x is
    // -0.2, so the face is the figure inset by 0.2 and meets the wall there.
    const std::vector<Vec2> face = Inset(outline, -levels[1].position.x);
    for (const Vec3 normal : {Axis::Up, -Axis::Up}) {
        AddCap(mesh, face, normal * half, Axis::Right, Axis::Forward, normal);
    }
    return mesh;
}

Mesh Sphere(float radius, float degrees, Detail detail) {
    // An even number of pieces puts a point on the equator, so the sphere reaches its full radius.
    // A radius of 1 at scale 1 gives 12 pieces from pole to pole.
    return Revolve(Arc({}, radius, 180, 2 * std::max(2, detail.Pieces(radius, 90))), degrees, detail);
}

Mesh Torus(float radius, float thickness, float degrees, Detail detail) {
    // A multiple of four lets the tube reach its full thickness above, below, inside and outside.
    const int pieces = 4 * std::max(2, detail.Pieces(thickness, 90));
    return Revolve(Arc({radius, 0}, thickness, WholeTurn, pieces), degrees, detail);
}

Mesh Plane(Vec2 size) {
    Mesh mesh;
    for (const float z : {-0.5f, 0.5f}) {
        for (const float x : {-0.5f, 0.5f}) {
            mesh.AddVertex({x * size.x, 0, z * size.y}, Axis::Up);
        }
    }
    mesh.JoinGrid(2, 2, false);
    return mesh;
}

std::vector<Vec3> SmoothPath(std::span<const Vec3> given, bool isClosed) {
    constexpr float DegreesPerPiece = 12;
    std::vector<Vec3> points = WithoutRepeats(given);
    if (points.size() < 3) {
        return points;
    }
    const std::vector<Vec3> headings = Headings(points, isClosed);
    std::vector<Vec3> path;
    for (std::size_t i = 0; i < (isClosed ? points.size() : points.size() - 1); ++i) {
        const std::size_t next = (i + 1) % points.size();
        const Vec3 chord = points[next] - points[i];
        // Each stretch is a cubic curve through both points. It leaves and arrives along their
        // headings, so neighbouring stretches join without a kink.
        const float handle = glm::length(chord) / 3;
        const Vec3 leaving = points[i] + headings[i] * handle;
        const Vec3 arriving = points[next] - headings[next] * handle;
        const float bend = AngleBetween(headings[i], chord) + AngleBetween(chord, headings[next]);
        // A straight stretch stays one piece; a bend of 30 degrees gives 1 + 2 = 3.
        const std::size_t pieces = 1 + static_cast<std::size_t>(Saturate<int>(bend / DegreesPerPiece));
        // The end point is left out, because the next stretch starts with it. Only an open path
        // has to add its last point afterwards.
        for (std::size_t piece = 0; piece < pieces; ++piece) {
            const float t = Share(piece, pieces);
            const float s = 1 - t;
            path.push_back(points[i] * (s * s * s) + leaving * (3 * s * s * t) + arriving * (3 * s * t * t) +
                           points[next] * (t * t * t));
        }
    }
    if (!isClosed) {
        path.push_back(points.back());
    }
    return path;
}

Mesh Tube(std::span<const Vec3> given, Vec2 radii, bool isClosed, Detail detail) {
    const std::vector<Vec3> path = WithoutRepeats(given);
    Mesh mesh;
    if (path.size() < 2) {
        return mesh;
    }
    const std::vector<Vec3> headings = Headings(path, isClosed);
    TubeRings rings(mesh, std::max(FewestTubeSides, detail.Pieces(std::max(radii.x, radii.y))));
    // An open tube begins with a half dome from the tip at -90 degrees; the first ring of the loop
    // below completes it. The domes reach beyond the path by the radius at that end.
    if (!isClosed) {
        rings.Add(path.front(), headings.front(), radii.x, -90);
        rings.Add(path.front(), headings.front(), radii.x, -45);
    }
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The path has at least two points here, so the divisor is not 0.
        rings.Add(path[i], headings[i], Lerp(radii.x, radii.y, Share(i, path.size() - 1)));
    }
    if (isClosed) {
        // Repeats the first ring, as the grid wraps around the circle but not along the path.
        rings.Add(path.front(), headings.front(), radii.x);
    } else {
        rings.Add(path.back(), headings.back(), radii.y, 45);
        rings.Add(path.back(), headings.back(), radii.y, 90);
    }
    rings.Join();
    return mesh;
}

void Taper(Mesh& mesh, Vec2 topScale) {
    const Bounds bounds = mesh.Measure();
    // The scale runs from 1 at the bottom to topScale at the top: 0.5 over a height of 2 gives a
    // slope of -0.25, so 0.75 halfway up. The lower limit of 0.01 keeps the divisions by the scale
    // below finite.
    const Vec2 slope = (glm::max(topScale, 0.01f) - 1.0f) / std::max(bounds.Size().y, Tiny);
    for (MeshVertex& vertex : mesh.vertices) {
        Vec3& position = vertex.position;
        const Vec2 scale = 1.0f + slope * (position.y - bounds.min.y);
        const Vec2 outward = Vec2(vertex.normal.x, vertex.normal.z) / scale;
        // A wall that narrows upward must tilt its normal up. This needs the position before
        // scaling, so the position changes last.
        const float lean = glm::dot(outward, slope * Vec2(position.x, position.z));
        vertex.normal = Normalized(Vec3(outward.x, vertex.normal.y - lean, outward.y));
        position *= Vec3(scale.x, 1, scale.y);
    }
}

void MapFromAbove(Mesh& mesh) {
    const Bounds bounds = mesh.Measure();
    for (MeshVertex& vertex : mesh.vertices) {
        // Height plays no part, so points above one another share a texture coordinate. The second
        // coordinate starts at the largest z.
        vertex.uv = {InverseLerp(bounds.min.x, bounds.max.x, vertex.position.x),
                     InverseLerp(bounds.max.z, bounds.min.z, vertex.position.z)};
    }
}

}  // namespace Cordial::Shapes
