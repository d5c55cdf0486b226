#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

#include <vector>

namespace Cordial {

class Camera;
class Renderer;

/// The enabled cameras and renderers, in creation order, and the light on them. It needs no graphics driver.
class RenderWorld {
public:
    RenderWorld();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    const std::vector<Camera*>& Cameras() const { return cameras; }
    const std::vector<Renderer*>& Renderers() const { return renderers; }

    Lighting lighting;
    const AssetRef<Material> defaultMaterial = Material::Plain(Colors::White);

private:
    void ReportVisibility() const;

    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
};

}  // namespace Cordial
