#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <optional>

namespace Cordial {

class Camera;
class RenderQueue;

/// Something that cameras draw. A subclass gives its bounds and adds itself to a queue; its hooks call these first.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Runs only in ticks that are drawn, once for each camera, so it must change nothing that the game reads.
    virtual void Submit(RenderQueue& queue) = 0;

    std::optional<Color> color;  ///< Takes the place of the colour of each of its materials.
    float opacity = 1;           ///< Fades all of it, the fixed colours of a model too.
    bool castsShadow = true;     ///< What is see-through casts none.
    int sortingOrder = 0;        ///< Of two see-through things, the one with the greater order lies on top.

    /// Raised in every tick, drawn or not, for each camera that has it in view.
    Event<Camera&> seen;
    bool IsVisibleTo(const Camera& camera) const;

    /// Never null: an empty slot gives the first material, and that is plain white unless it was set.
    const AssetRef<Material>& GetMaterial(std::size_t slot = 0) const;
    void SetMaterial(AssetRef<Material> value, std::size_t slot = 0);
    /// The material for changing: it is copied first if anything else uses it.
    Material& OwnMaterial(std::size_t slot = 0);
    /// The override or else the material's colour, faded by the opacity.
    Color ShownColor(std::size_t slot = 0) const;

private:
    AssetRef<Material> material;
    std::vector<AssetRef<Material>> moreMaterials;  ///< From slot 1 on.
};

}  // namespace Cordial
