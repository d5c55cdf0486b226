#pragma once

#include "engine/math/Math.h"

#include <random>
#include <string_view>

namespace Cordial {

/// A repeatable source of random numbers, seeded from the host's seed.
class Random {
public:
    /// A stream of its own for each name, so that drawing sparks does not change what the game draws next.
    explicit Random(std::string_view stream = "game");

    /// The stream that game rules draw from.
    static Random& Shared();

    /// In 0..1, never 1.
    float Value();
    float Range(float min, float max);
    /// Never `maxExclusive`; `min` when the range is empty.
    int Range(int min, int maxExclusive);
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

    std::mt19937& Generator() { return generator; }

private:
    std::mt19937 generator;
};

}  // namespace Cordial
