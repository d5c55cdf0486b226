/*
 * Turns authored corners into outline points that carry normals, and cuts polygons into triangles.
 * RoundCorners drops repeated corners and hands each bend to AddCorner, which adds a shared point,
 * a sharp pair or an arc. The points keep what Inset needs to move them inward later. Triangulate
 * works on plain positions and clips ears that IsEar accepts. Apart from SignedArea, which tells
 * the direction, the code takes figures to run anticlockwise, with the outside on the right of
 * each edge.
 */
#include "engine/render/models/Outline.h"

#include <numeric>

namespace Cordial {

namespace {

constexpr float SmoothTurn = glm::radians(32.0f);
// Used both as a distance and as an angle in radians.
constexpr float Tiny = 1e-4f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Outward(Vec2 direction) {
    return {direction.y, -direction.x};
}

// Positive radians turn anticlockwise, because minus Outward is the perpendicular on the left.
Vec2 Turned(Vec2 vector, float radians) {
    return vector * std::cos(radians) - Outward(vector) * std::sin(radians);
}

/// The part of the edge toward a neighbour that a corner's rounding may take.
float Room(const Corner& corner, const Corner& neighbour) {
    // Neighbours share an edge in proportion to their radii, so the two shares add up to its
    // length and their arcs cannot overlap. On an edge of 3, radii 2 and 1 get 2 and 1; a sharp
    // neighbour leaves the whole edge.
    return glm::distance(corner.position, neighbour.position) * corner.radius / (corner.radius + neighbour.radius);
}

void AddCorner(Outline& outline, const Corner& before, const Corner& corner, const Corner& after, Detail detail) {
    const Vec2 in = Normalized(corner.position - before.position);
    const Vec2 out = Normalized(after.position - corner.position);
    const float turn = std::atan2(Cross(in, out), glm::dot(in, out));
    // At a right angle the sum of the normals is divided by 1, which gives a step of 1 along both.
    // The lower limit keeps the mitre finite where the path nearly doubles back.
    const Vec2 mitre = (Outward(in) + Outward(out)) / std::max(1 + glm::dot(in, out), 0.01f);

    if (corner.radius <= 0 || std::abs(turn) < Tiny) {
        if (std::abs(turn) < SmoothTurn) {
            outline.push_back({corner.position, Normalized(mitre), mitre});
        } else {
            outline.push_back({corner.position, Outward(in), mitre});
            outline.push_back({corner.position, Outward(out), mitre});
        }
        return;
    }

    // The rounding starts `reach` before the corner. At a turn of 90 degrees the slope is 1, so a
    // radius of 1 needs a reach of 1; if an edge has room for only 0.5, the radius shrinks to 0.5
    // as well.
    const float slope = std::tan(std::abs(turn) / 2);
    const float reach = std::min({corner.radius * slope, Room(corner, before), Room(corner, after)});
    const float radius = reach / slope;
    // On a right turn the negative radius puts the center on the outer side, while the normals
    // still point outward.
    const float signedRadius = std::copysign(radius, turn);
    const Vec2 center = corner.position - in * reach - Outward(in) * signedRadius;
    const int pieces = detail.Pieces(radius, glm::degrees(std::abs(turn)));
    for (int i = 0; i <= pieces; ++i) {
        const Vec2 normal = Turned(Outward(in), turn * static_cast<float>(i) / static_cast<float>(pieces));
        // Moving a hollow arc inward widens it, so its rounding is never used up.
        outline.push_back(
            {center + normal * signedRadius, normal, mitre, turn > 0 ? radius : std::numeric_limits<float>::max()});
    }
}

bool IsEar(std::span<const Vec2> polygon, std::span<const std::uint32_t> left, std::array<std::uint32_t, 3> ear) {
    const Vec2 a = polygon[ear[0]];
    const Vec2 b = polygon[ear[1]];
    const Vec2 c = polygon[ear[2]];
    // The corner must bend to the left, and no other remaining point may lie in the triangle or on
    // its border.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 p = polygon[index];
               return std::ranges::find(ear, index) == ear.end() && Cross(b - a, p - a) >= 0 &&
                      Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

}  // namespace

// The gap between an arc and its pieces stays the same when their number grows with the root of the radius.
int Detail::Pieces(float radius, float degrees) const {
    // A radius of 4 at scale 1 gives 48 for the whole circle, so 12 for a quarter.
    const float whole = std::clamp(24 * std::sqrt(radius * scale), 4.0f, 64.0f);
    return std::max(1, static_cast<int>(std::lround(whole * degrees / 360)));
}

Vec2 OutlinePoint::Inset(float distance) const {
    // With a radius of 0.2, an inset of 0.3 goes 0.2 along the normal, where the whole arc meets
    // in its center, and the last 0.1 along the mitre.
    const float rounded = std::min(distance, radius);
    return position - normal * rounded - mitre * (distance - rounded);
}

float SignedArea(std::span<const Corner> corners) {
    float doubled = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        doubled += Cross(corners[i].position, corners[(i + 1) % corners.size()].position);
    }
    return doubled / 2;
}

Outline RoundCorners(std::span<const Corner> given, bool isClosed, Detail detail) {
    std::vector<Corner> corners(given.begin(), given.end());
    const auto coincide = [](const Corner& a, const Corner& b) { return glm::distance(a.position, b.position) < Tiny; };
    // An edge without length has no direction to take a normal from. The first corner of a run
    // stays, with its radius.
    corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
    if (isClosed && corners.size() > 1 && coincide(corners.front(), corners.back())) {
        corners.pop_back();
    }
    const std::size_t count = corners.size();
    if (count < 2) {
        return {};
    }
    if (!isClosed) {
        // The ends have no second edge to round into, and without a radius they leave their whole
        // edge to the neighbour.
        corners.front().radius = corners.back().radius = 0;
    }

    Outline outline;
    for (std::size_t i = 0; i < count; ++i) {
        const Corner& before = corners[(i + count - 1) % count];
        const Corner& after = corners[(i + 1) % count];
        const Vec2 position = corners[i].position;
        if (isClosed || (i > 0 && i + 1 < count)) {
            AddCorner(outline, before, corners[i], after, detail);
        } else {
            const Vec2 normal = Outward(Normalized(i == 0 ? after.position - position : position - before.position));
            outline.push_back({position, normal, normal});
        }
    }
    return outline;
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> polygon) {
    std::vector<std::uint32_t> left;
    for (std::uint32_t i = 0; i < polygon.size(); ++i) {
        // Insetting can collapse an arc into one point. Only the last of such a run stays, and the
        // indices still refer to the polygon as given.
        if (glm::distance(polygon[i], polygon[(i + 1) % polygon.size()]) > Tiny) {
            left.push_back(i);
        }
    }

    std::vector<std::array<std::uint32_t, 3>> triangles;
    std::size_t misses = 0;
    // A full round without an ear ends the loop, so a polygon that cannot be cut further returns
    // the triangles found so far.
    for (std::size_t i = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
        const std::size_t count = left.size();
        const std::array ear{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
        if (IsEar(polygon, left, ear)) {
            triangles.push_back(ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

}  // namespace Cordial
