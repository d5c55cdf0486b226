#pragma once

#include "engine/math/Math.h"

#include <map>
#include <memory>
#include <string>

namespace Cordial {

class Texture;

/// A picture with a size of its own: an SVG drawing, rasterised when and as large as it is needed, or a texture.
class Sprite {
public:
    /// The rim that keeps its size when the sprite is stretched in nine slices, in the sprite's units.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// Throws std::runtime_error when the text is no SVG drawing with a size.
    explicit Sprite(std::string svg);
    explicit Sprite(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100);

    Border border;
    Vec2 pivot{0.5f};           ///< In 0..1 from the bottom left.
    float pixelsPerUnit = 100;  ///< How many of its own units make one unit of the world.

    /// The drawing's width and height, or the texture's pixels.
    Vec2 Size() const { return size; }

    /// The picture with at least `scale` pixels to each unit, and less than twice as many. It lives as long as the
    /// sprite. A sprite of a texture always gives that texture.
    const std::shared_ptr<Texture>& TextureAt(float scale = 1) const;

private:
    std::string svg;
    Vec2 size{};
    mutable std::map<int, std::shared_ptr<Texture>> textures;  ///< By the number of half-doublings of the scale.
};

}  // namespace Cordial
