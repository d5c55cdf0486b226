#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Math.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace Cordial {

class Texture;

/// A picture with a size of its own: an SVG drawing, rasterised when and as large as it is needed, or a texture.
class Sprite : public Asset {
public:
    static constexpr std::array<std::string_view, 2> Extensions{".svg", ".png"};

    /// The rim that keeps its size when the sprite is stretched in nine slices, in the sprite's units.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// Throws std::runtime_error for a file that is no picture with a size.
    explicit Sprite(AssetFile file);
    explicit Sprite(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100);

    Border border;
    Vec2 pivot{0.5f};           ///< In 0..1 from the bottom left.
    float pixelsPerUnit = 100;  ///< How many of its own units make one unit of the world.

    /// The drawing's width and height, or the texture's pixels.
    Vec2 Size() const { return size; }

    /// The picture with at least `scale` pixels to each unit, and less than twice as many. It lives as long as the
    /// sprite. A sprite of a texture always gives that texture.
    const std::shared_ptr<Texture>& TextureAt(float scale = 1) const;
    /// The picture at its own size, for laying over a surface that may be seen from afar.
    const Texture& SurfaceTexture(bool isTiled) const;

private:
    std::string svg;
    Vec2 size{};
    mutable std::map<int, std::shared_ptr<Texture>> textures;  ///< By the number of half-doublings of the scale.
    mutable std::map<bool, std::shared_ptr<Texture>> surfaceTextures;
};

}  // namespace Cordial
