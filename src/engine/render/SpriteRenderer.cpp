/*
 * Turns a sprite, or a bare rectangle, into one unlit quad in world space. WorldBounds and Submit
 * both start from Corners, so the visibility test and the drawing agree on the shape.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderQueue.h"

namespace Cordial {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("sprite", sprite).Add("size", size).Add("isAdditive", isAdditive).Add("isOnTop", isOnTop);
}

std::array<Vec3, 4> SpriteRenderer::Corners() const {
    // A sprite 200 units wide at 100 units to the world's one is 2 wide, and a pivot of 0.5 then
    // puts its left edge at -1.
    const Vec2 extent = size.value_or(sprite ? sprite->Size() / sprite->pixelsPerUnit : Vec2());
    const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
    const auto at = [&](float x, float y) { return Owner().ToWorld({(Vec2(x, y) - pivot) * extent, 0}); };
    return {at(0, 1), at(1, 1), at(1, 0), at(0, 0)};
}

Bounds SpriteRenderer::WorldBounds() const {
    return sprite || size ? Bounds::Around(Corners()) : Bounds();
}

void SpriteRenderer::Submit(RenderQueue& queue) {
    const auto [topLeft, topRight, bottomRight, bottomLeft] = Corners();
    FlatStyle style{.isAdditive = isAdditive, .isOnTop = isOnTop};
    if (sprite) {
        // Measured between world corners, so the object's scale counts. A 200-unit side stretched
        // over 2 world units gives 0.01, which at 300 pixels per world unit asks for scale 3. The
        // larger axis decides, so that neither lacks pixels.
        const Vec2 units = Vec2(glm::distance(topLeft, topRight), glm::distance(topLeft, bottomLeft)) / sprite->Size();
        const float pixelsPerUnit = queue.Viewer().PixelsPerUnit((topLeft + bottomRight) / 2.0f);
        style.texture = sprite->TextureAt(std::max(units.x, units.y) * pixelsPerUnit).get();
    }
    const Color tint = ShownColor();
    const std::array<FlatVertex, 4> quad{
        {{topLeft, {0, 0}, tint}, {topRight, {1, 0}, tint}, {bottomRight, {1, 1}, tint}, {bottomLeft, {0, 1}, tint}}};
    queue.AddQuads(quad, style);
}

}  // namespace Cordial
