#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Cordial {

/// How finely curves are cut into straight pieces.
struct Detail {
    float scale = 1;  ///< How many times larger than its own units the shape is seen.

    /// The pieces for an arc; a whole circle of radius 1 gets 24.
    int Pieces(float radius, float degrees = 360) const;
};

/// A corner of a flat figure, as it is authored.
struct Corner {
    Vec2 position{};
    float radius = 0;  ///< Shrinks to what the two edges have room for.
};

/// A point on the edge of a flat figure. A sharp corner is two of them, one for the normal of each side.
struct OutlinePoint {
    Vec2 position{};
    Vec2 normal{};     ///< Points outward.
    Vec2 mitre{};      ///< Where the corner goes when both its edges move outward by 1.
    float radius = 0;  ///< How far it can move inward before its rounding is used up.

    Vec2 Inset(float distance) const;
};

using Outline = std::vector<OutlinePoint>;

/// Positive when the corners run anticlockwise.
float SignedArea(std::span<const Corner> corners);

/// Rounds the corners of a figure that runs anticlockwise. Shallow corners without a radius are shaded as a curve.
Outline RoundCorners(std::span<const Corner> corners, bool isClosed, Detail detail);

/// Cuts a polygon that runs anticlockwise into triangles, as indices of its points. Points may repeat.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> polygon);

}  // namespace Cordial
