#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/text/Lettering.h"

namespace Cordial {

/// Unlit words in the scene, in their object's x and y, in the renderer's colour.
class WorldText : public Renderer, public Lettering {
public:
    /// A font size of 100 makes an em one unit of the object high, as with a sprite's pixels.
    static constexpr float ObjectUnitsPerTextUnit = 0.01f;

    WorldText() { wrap = false; }

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) override;

    const TextLayout& Layout() const { return LayoutIn(Box()); }

    Vec2 size{};  ///< Of the box around the object in which it is aligned, wrapped and shrunk; in the text's units.
    bool facesCamera = false;
    bool isOnTop = false;  ///< Shows even through solid things.

private:
    Rect Box() const { return {-size / 2.0f, size / 2.0f}; }
};

}  // namespace Cordial
