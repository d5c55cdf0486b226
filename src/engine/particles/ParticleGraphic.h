#pragma once

#include "engine/ui/Graphic.h"

namespace Cordial {

class ParticleSystem;

/// Draws the particle system of its object as part of the interface, in its place in the order. The system's lengths
/// are then canvas units.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    void Awake() override;
    void Paint(Painter& painter) const override;
    Rect PaintedRect() const override;

private:
    Ref<ParticleSystem> system;
};

}  // namespace Cordial
