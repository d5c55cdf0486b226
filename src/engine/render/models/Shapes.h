#pragma once

#include "engine/render/models/Mesh.h"
#include "engine/render/models/Outline.h"

/// The solids that models are made of. Each stands along y and, unless its points say otherwise, is centred.
namespace Cordial::Shapes {

/// Turns a profile of (radius, height) corners about y. An arc starts at +z, turns toward +x, and is capped.
Mesh Lathe(std::vector<Corner> profile, float degrees, Detail detail);
/// Raises a figure of (x, z) corners, with its top and bottom edges rounded.
Mesh Extrusion(std::vector<Corner> figure, float height, float rounding, Detail detail);
Mesh Sphere(float radius, float degrees, Detail detail);
Mesh Torus(float radius, float thickness, float degrees, Detail detail);
/// Faces up.
Mesh Plane(Vec2 size);

/// A curve through the points, cut the finer the more it bends. A closed one does not repeat its first point.
std::vector<Vec3> SmoothPath(std::span<const Vec3> points, bool isClosed);
/// Follows the path, with domed ends unless it is closed. The radius runs from `radii.x` to `radii.y`.
Mesh Tube(std::span<const Vec3> path, Vec2 radii, bool isClosed, Detail detail);

/// Narrows x and z toward the top, where they are multiplied by `topScale`.
void Taper(Mesh& mesh, Vec2 topScale);
/// Lays a picture over the shape as seen from above, its top edge toward +z.
void MapFromAbove(Mesh& mesh);

}  // namespace Cordial::Shapes
