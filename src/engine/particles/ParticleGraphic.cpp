/*
 * Paints the particle system of the same object through the interface's painter. Awake finds the
 * system and switches off its drawing in the world. Painting then takes the system's quads, which
 * are in world space, and brings them back into the object's own space.
 */
#include "engine/particles/ParticleGraphic.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/paint/Painter.h"

namespace Cordial {

REGISTER_COMPONENT(ParticleGraphic);

void ParticleGraphic::Awake() {
    Graphic::Awake();
    system = GetComponent<ParticleSystem>();
    if (!system) {
        throw AssetError(Path() + ": its object needs a ParticleSystem");
    }
    // Otherwise the system would also submit itself to the render queue and be drawn twice.
    system->isDrawnInWorld = false;
}

Rect ParticleGraphic::PaintedRect() const {
    const Bounds world = system ? system->ParticleBounds() : Bounds();
    if (world.IsEmpty()) {
        return {};
    }
    const Bounds local = world.Transformed(glm::inverse(Owner().WorldMatrix()));
    return {local.min, local.max};
}

void ParticleGraphic::Paint(Painter& painter) const {
    if (!system || system->ParticleCount() == 0) {
        return;
    }
    std::vector<FlatVertex> quads;
    system->AppendQuads(quads, Axis::Right, Axis::Up);
    const Mat4 toLocal = glm::inverse(Owner().WorldMatrix());
    const FlatStyle style = system->Style();
    for (std::size_t first = 0; first < quads.size(); first += 4) {
        const auto corner = [&](std::size_t i) { return Vec2(toLocal * Vec4(quads[first + i].position, 1)); };
        // AppendQuads writes top left, top right, bottom right, bottom left. Read backwards they
        // start at the bottom left, whose texture corner is (0, 1), so the texture rectangle
        // starts there too. One colour does for all four corners.
        painter.DrawQuad(style.texture, {corner(3), corner(2), corner(1), corner(0)}, {{0, 1}, {1, 0}},
                         quads[first].color * color, style.isAdditive);
    }
}

}  // namespace Cordial
