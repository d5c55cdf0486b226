#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <memory>

namespace Cordial {

class Texture;

enum class Shader {
    Lit,
    Unlit,
    Additive,  ///< Unlit, and adds its light to what is behind it.
};

/// How a surface looks. Renderers share materials, so a renderer's own colour is an override on the renderer.
struct Material {
    Color color;  ///< An alpha below 1 lets what is behind show through.
    Shader shader = Shader::Lit;
    float gloss = 0.5f;  ///< The strength of the highlight; 0 is also the cheapest to draw.
    float glow = 0;      ///< How far the colour ignores light and shade, in 0..1.

    std::shared_ptr<Texture> texture;  ///< Multiplies the colour.
    bool transparent = false;          ///< Needed when only the texture has see-through parts.
    float tile = 0;                    ///< Repeats the texture over the world's x and z, once in so many units.
    Vec2 scroll{};                     ///< Moves a tiled texture, in units a second.
};

}  // namespace Cordial
