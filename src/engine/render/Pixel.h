#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>

namespace Cordial {

/// A colour in four bytes, as textures and vertices hold it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// From 0..1, clamped.
    static std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); }
    static Pixel Straight(const Color& color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    static Pixel Premultiplied(const Color& color) { return Straight((color * Clamp01(color.a)).WithAlpha(color.a)); }

    bool operator==(const Pixel&) const = default;
};

}  // namespace Cordial
