/*
 * Lays words out in a box centred on the object and draws each glyph as a quad in the scene.
 * WorldBounds and Submit work from the same layout and the same scale from text units to object
 * units, so the reported bounds follow what is drawn.
 */
#include "engine/ui/WorldText.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Cordial {

REGISTER_COMPONENT(WorldText);

void WorldText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeLettering(fields);
    fields.Add("size", size).Add("facesCamera", facesCamera).Add("isOnTop", isOnTop);
}

Bounds WorldText::WorldBounds() const {
    if (Layout().glyphs.empty()) {
        return {};
    }
    const Rect ink = InkIn(Box());
    Bounds local{Vec3(ink.min, 0) * ObjectUnitsPerTextUnit, Vec3(ink.max, 0) * ObjectUnitsPerTextUnit};
    // Text that turns with the viewer can point any way, so its bounds take in the farthest reach
    // of the ink: from (-3, -1) to (4, 2) that is the length of (4, 2), about 4.5.
    if (facesCamera) {
        local.Add({}, glm::length(glm::max(-local.min, local.max)));
    }
    return local.Transformed(Owner().WorldMatrix());
}

void WorldText::Submit(RenderQueue& queue) {
    const Quat rotation = facesCamera ? queue.Viewer().rotation : Owner().Rotation();
    const Vec3 scale = Owner().WorldScale() * ObjectUnitsPerTextUnit;
    for (const GlyphQuad& quad : Runtime::Get<GlyphAtlas>().Quads(Layout(), ShownColor(), EffectsFor(Layout()))) {
        const auto corner = [&](float x, float y) {
            const Vec3 point(glm::mix(quad.box.min, quad.box.max, Vec2(x, y)), 0);
            // Scale comes before rotation, so that uneven scale stretches the words along their
            // own axes.
            return FlatVertex{Owner().Position() + rotation * (point * scale),
                              glm::mix(quad.uv.min, quad.uv.max, Vec2(x, y)), quad.color};
        };
        queue.AddQuads(std::array{corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)},
                       {.texture = quad.texture, .isOnTop = isOnTop, .fieldEdge = quad.edge});
    }
}

}  // namespace Cordial
