#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Cordial {

/// Draws an unlit sprite in its object's x and y, tinted by the renderer's colour.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) override;

    AssetRef<Sprite> sprite;   ///< Without one, it draws a plain rectangle of its size.
    std::optional<Vec2> size;  ///< In its object's units; the sprite's own unless it is given.
    bool isAdditive = false;
    bool isOnTop = false;  ///< Shows even through solid things.

private:
    /// Top left, top right, bottom right, bottom left.
    std::array<Vec3, 4> Corners() const;
};

}  // namespace Cordial
