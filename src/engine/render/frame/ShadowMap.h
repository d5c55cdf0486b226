#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/RenderTarget.h"

namespace Cordial {

/// The scene as the key light sees it, fitted around the ground that a camera looks at. The ground fills
/// most of the screen, so its shadows are blurred once, into a small picture of the view, and not for every pixel.
class ShadowMap {
public:
    ShadowMap();

    void Aim(const View& view, const Lighting& lighting);
    /// Whether something there may throw a shadow into the view.
    bool Reaches(const Bounds& bounds) const { return strength > 0 && volume.Touches(bounds); }
    void Draw(const RenderQueue& queue);
    /// Hands the map to a mesh program that is in use.
    void Share(Gl::Program& reader) const;

private:
    void DrawCasters(const RenderQueue& queue);
    void DrawGroundShade(const RenderQueue& queue);
    Mat4 ToTexture() const;

    Gl::TextureTarget depths;
    Gl::Program casterProgram;
    Gl::TextureTarget groundShade;
    Gl::Program groundProgram;
    Mat4 toClip{1};  ///< From points measured from the camera.
    Frustum volume{Mat4(1), {}};
    float texelSize = 0;  ///< In world units.
    float strength = 0;
    float distance = 0;
};

}  // namespace Cordial
