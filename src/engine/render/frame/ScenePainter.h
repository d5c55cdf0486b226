#pragma once

#include "engine/render/Texture.h"
#include "engine/render/frame/ShadowMap.h"

#include <map>

namespace Cordial {

/// Turns a sorted render queue into draw calls on the surface that is bound.
class ScenePainter {
public:
    /// All that a queue is drawn under.
    struct Setting {
        const Lighting& lighting;
        const ShadowMap& shadows;
        double time = 0;            ///< In seconds; it scrolls textures.
        bool isUpsideDown = false;  ///< For a texture, whose first row is its top.
    };

    ScenePainter();

    void Paint(const RenderQueue& queue, const Setting& setting);

private:
    struct Pass;

    void PaintMesh(const RenderQueue::Item& item, Pass& pass);
    void PaintFlat(const RenderQueue::Item& item, Pass& pass);
    Gl::Program& MeshProgram(const RenderQueue::Item& item, const Lighting& lighting);

    std::map<unsigned, Gl::Program> meshPrograms;  ///< Each is compiled when it is first needed.
    std::optional<Gl::Program> flatProgram;
    std::optional<Gl::Program> fieldProgram;
    Gl::Geometry flatGeometry;
    Texture white;
};

}  // namespace Cordial
