/*
 * Checks the shape keys of a part and turns them into a function that builds the mesh for a given
 * detail. ToGenerator collects candidates from Turned, Raised and Others, insists on at most one,
 * and wraps it with the taper and the texture mapping. The checks run while the generator is being
 * made, so mistakes surface before a mesh is built. The generators hold copies of the values they
 * need and do not depend on the ShapeFields afterwards.
 */
#include "engine/render/models/ShapeFields.h"

#include "engine/assets/Fields.h"
#include "engine/render/models/Shapes.h"

#include <glm/ext/matrix_transform.hpp>

namespace Cordial {

namespace {

constexpr float StandardRounding = 0.2f;  ///< Of a shape's thinnest side.
constexpr float MostCorners = 64;

void Require(bool holds, std::string_view key, std::string_view what) {
    if (!holds) {
        throw FieldError(fmt::format("{}: expected {}", key, what));
    }
}

// Hands the sizes back so that the check can stand inside the expression that uses them.
template <int N>
glm::vec<N, float> Positive(std::string_view key, const glm::vec<N, float>& sizes) {
    Require(glm::all(glm::greaterThan(sizes, glm::vec<N, float>(0))), key, "sizes above 0");
    return sizes;
}

std::vector<Corner> Corners(std::string_view key, const std::vector<std::vector<float>>& points, float radius) {
    std::vector<Corner> corners;
    for (const std::vector<float>& point : points) {
        // The size is tested before the third number is read, and a negative corner radius is
        // refused.
        Require(point.size() == 2 || (point.size() == 3 && point[2] >= 0), key,
                "points of two numbers, or three with a corner radius");
        corners.push_back({{point[0], point[1]}, point.size() == 3 ? point[2] : radius});
    }
    return corners;
}

/// Corners evenly around the origin, the first toward +z, taking the distances in turn.
std::vector<Corner> Ring(std::string_view key, float count, std::initializer_list<float> distances, float radius) {
    // The limit also bounds the loop below, and a fraction would leave the corners unevenly
    // spaced.
    Require(count >= 3 && count <= MostCorners && count == std::floor(count), key, "a count from 3 to 64 first");
    const float total = count * static_cast<float>(distances.size());
    std::vector<Corner> corners;
    while (static_cast<float>(corners.size()) < total) {
        // A star of 5 passes two distances, so it gets 10 corners, 36 degrees apart, alternating
        // between them. The corners run clockwise in x and z, which Shapes::Extrusion turns round.
        for (const float distance : distances) {
            const float angle = 2 * Pi * static_cast<float>(corners.size()) / total;
            corners.push_back({Vec2(std::sin(angle), std::cos(angle)) * distance, radius});
        }
    }
    return corners;
}

/// Stretches a shape that is made as wide as the larger of its x and z.
ShapeFields::Generator Stretched(Vec3 radii, std::function<Mesh(float radius, Detail)> make) {
    // Radii of (2, 1, 1) make a shape of radius 2 that is then scaled by (1, 0.5, 0.5). The detail
    // thus follows the larger radius. The radii must be above 0, since they are divided by the
    // widest.
    return [radii, make = std::move(make)](Detail detail) {
        const float widest = std::max(radii.x, radii.z);
        Mesh mesh = make(widest, detail);
        mesh.Transform(glm::scale(Mat4(1), radii / widest));
        return mesh;
    };
}

}  // namespace

void ShapeFields::Describe(Fields& fields) {
    fields.Add("box", box).Add("cylinder", cylinder).Add("cone", cone).Add("sphere", sphere).Add("dome", dome);
    fields.Add("capsule", capsule).Add("torus", torus).Add("lathe", lathe).Add("extrude", extrude).Add("prism", prism);
    fields.Add("star", star).Add("tube", tube).Add("plane", plane);
    fields.Add("round", round).Add("corner", corner).Add("arc", arc).Add("height", height).Add("radius", radius);
    fields.Add("smooth", smooth).Add("taper", taper);
}

ShapeFields::Generator ShapeFields::ToGenerator() const {
    Require(round.value_or(0) >= 0, "round", "0 or more");
    Require(corner >= 0, "corner", "0 or more");
    Require(arc > 0 && arc <= 360, "arc", "an angle above 0, up to 360");
    std::vector<Generator> shapes;
    // All three lists are gathered before counting, so two shapes from the same list are caught as
    // well.
    for (const std::vector<Generator>& some : {Turned(), Raised(), Others()}) {
        shapes.insert(shapes.end(), some.begin(), some.end());
    }
    if (shapes.size() > 1) {
        throw FieldError("a part takes only one shape");
    }
    if (shapes.empty()) {
        // Without a shape the returned function is empty and could not apply the taper.
        Require(!taper, "taper", "a shape beside it");
        return {};
    }
    // The mapping spans the bounds of the mesh, so it has to follow the taper, which changes them.
    return [shape = shapes.front(), topScale = taper](Detail detail) {
        Mesh mesh = shape(detail);
        if (topScale) {
            Shapes::Taper(mesh, *topScale);
        }
        Shapes::MapFromAbove(mesh);
        return mesh;
    };
}

// The arc reaches only turned shapes; raised ones, tubes and planes are built without it.
ShapeFields::Generator ShapeFields::Lathe(std::vector<Corner> profile) const {
    return [profile = std::move(profile), degrees = arc](Detail detail) {
        return Shapes::Lathe(profile, degrees, detail);
    };
}

ShapeFields::Generator ShapeFields::Extrusion(std::vector<Corner> figure, float figureHeight, float rounding) const {
    return [figure = std::move(figure), figureHeight, rounding](Detail detail) {
        return Shapes::Extrusion(figure, figureHeight, rounding, detail);
    };
}

std::vector<ShapeFields::Generator> ShapeFields::Turned() const {
    std::vector<Generator> shapes;
    const auto addCone = [&](float bottom, float top, float length, std::optional<float> given) {
        // A cylinder of radius 0.5 and length 2 gets 0.2 * 0.5 = 0.1. A given rounding that is too
        // large is not refused here; it shrinks when the corners are rounded.
        const float rounding = given.value_or(StandardRounding * std::min(std::max(bottom, top), length));
        shapes.push_back(Lathe({{{bottom, -length / 2}, rounding}, {{top, length / 2}, rounding}}));
    };
    if (cylinder) {
        addCone(Positive("cylinder", *cylinder).x, cylinder->x, cylinder->y, round);
    }
    if (cone) {
        // One radius may be 0 for a tip, but not both.
        Require(std::min(cone->x, cone->y) >= 0 && cone->x + cone->y > 0 && cone->z > 0, "cone",
                "two radii and a height");
        addCone(cone->x, cone->y, cone->z, round);
    }
    if (capsule) {
        // The length counts from tip to tip. A radius of 0.5 and a length of 2 give two half
        // spheres with a straight wall of 1 between them. If the length is under twice the radius,
        // the rounding shrinks to half the length. The key "round" has no effect here.
        addCone(Positive("capsule", *capsule).x, capsule->x, capsule->y, capsule->x);
    }
    if (lathe) {
        // Points stay sharp unless they bring a radius of their own or "round" is given.
        const std::vector<Corner> profile = Corners("lathe", *lathe, round.value_or(0));
        Require(profile.size() >= 2 && std::ranges::all_of(profile, [](const Corner& c) { return c.position.x >= 0; }),
                "lathe", "two or more points, none with a negative radius");
        shapes.push_back(Lathe(profile));
    }
    if (sphere) {
        shapes.push_back(Stretched(Positive("sphere", *sphere), [degrees = arc](float size, Detail detail) {
            return Shapes::Sphere(size, degrees, detail);
        }));
    }
    if (dome) {
        // The second number is the height, while x serves for both horizontal radii.
        const Vec3 radii(Positive("dome", *dome), dome->x);
        shapes.push_back(Stretched(radii, [degrees = arc](float size, Detail detail) {
            // The corner at (size, size) has exactly its own radius of room on both edges, so it
            // becomes a quarter circle from the rim to the top. The rim has no radius and stays
            // sharp against the flat base.
            return Shapes::Lathe({{{size, 0}}, {{size, size}, size}}, degrees, detail);
        }));
    }
    if (torus) {
        shapes.emplace_back([radii = Positive("torus", *torus), degrees = arc](Detail detail) {
            return Shapes::Torus(radii.x, radii.y, degrees, detail);
        });
    }
    return shapes;
}

std::vector<ShapeFields::Generator> ShapeFields::Raised() const {
    std::vector<Generator> shapes;
    const auto roundingFor = [&](float thinnest) {
        // More than half the thinnest side would make opposite roundings meet. A thinnest side of
        // 0.2 gives 0.04 by default, and at most 0.1 when "round" is given.
        return std::min(round.value_or(StandardRounding * thinnest), thinnest / 2);
    };
    if (box) {
        const Vec3 half = Positive("box", *box) / 2.0f;
        const float rounding = roundingFor(std::min({box->x, box->y, box->z}));
        // Upright edges are at least as round as the rims, because the extrusion insets the figure
        // by the rounding, and a smaller radius would be used up on the way to the flat face.
        const float upright = std::max(corner, rounding);
        shapes.push_back(Extrusion({{{-half.x, -half.z}, upright},
                                    {{half.x, -half.z}, upright},
                                    {{half.x, half.z}, upright},
                                    {{-half.x, half.z}, upright}},
                                   box->y, rounding));
    }
    if (prism) {
        // The numbers are the count of corners, their distance from the center and the height.
        const float rounding = roundingFor(std::min(Positive("prism", *prism).y, prism->z));
        shapes.push_back(
            Extrusion(Ring("prism", prism->x, {prism->y}, std::max(corner, rounding)), prism->z, rounding));
    }
    if (star) {
        // The second of the two distances and the height limit the rounding.
        const float rounding = roundingFor(std::min(Positive("star", *star).z, star->w));
        shapes.push_back(
            Extrusion(Ring("star", star->x, {star->y, star->z}, std::max(corner, rounding)), star->w, rounding));
    }
    if (extrude) {
        constexpr float LargestStandardRounding = 0.08f;  // The figure may be narrow anywhere.
        Require(height > 0, "height", "more than 0");
        // A given rounding is limited only by half the height. With a height of 1, the standard
        // 0.2 is cut to 0.08, but a given 0.3 stays.
        const float rounding = round ? roundingFor(height) : std::min(roundingFor(height), LargestStandardRounding);
        const std::vector<Corner> figure = Corners("extrude", *extrude, std::max(corner, rounding));
        // Fewer than three points also end here, as their area is 0.
        Require(SignedArea(figure) != 0, "extrude", "a figure with an area");
        shapes.push_back(Extrusion(figure, height, rounding));
    }
    return shapes;
}

std::vector<ShapeFields::Generator> ShapeFields::Others() const {
    std::vector<Generator> shapes;
    if (plane) {
        shapes.emplace_back([size = Positive("plane", *plane)](Detail) { return Shapes::Plane(size); });
    }
    if (tube) {
        Require(tube->size() >= 2, "tube", "two or more points");
        // A loop needs at least three points besides the repeated one. The repeat is dropped
        // because the closed path already leads from its last point back to the first.
        const bool isLoop = tube->size() > 3 && tube->front() == tube->back();
        const std::vector<Vec3> points(tube->begin(), tube->end() - (isLoop ? 1 : 0));
        // The radii are those at the start and the end of the tube. They are checked only when
        // there is one.
        shapes.emplace_back([points, isLoop, isSmooth = smooth, radii = Positive("radius", radius)](Detail detail) {
            return Shapes::Tube(isSmooth ? Shapes::SmoothPath(points, isLoop) : points, radii, isLoop, detail);
        });
    }
    return shapes;
}

}  // namespace Cordial
