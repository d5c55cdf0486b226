#pragma once

#include "engine/scene/Ref.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Cordial {

namespace Gl {
class RenderTarget;
}
class Camera;
class Texture;

/// Draws every camera and then the overlays into a frame of the screen's size, in each tick that is drawn. Whoever
/// drives the ticks asks the runtime for it, and keeps an OpenGL ES 3 context current from the first drawn tick until
/// the runtime is gone. The window needs no depth, stencil or samples of its own.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// The pass runs after all cameras, with the whole frame bound and neither depth nor stencil.
    void AddOverlay(Action<> pass) { overlays.push_back(std::move(pass)); }

    /// Draws the scene as it stands, outside of a tick.
    void Draw();
    /// Copies the last frame to the window's back buffer.
    void Present();
    /// Waits until the driver has really drawn it.
    void Finish();
    /// The last frame, opaque.
    std::shared_ptr<Texture> ReadFrame();
    /// Throws a FileError when the file cannot be written.
    void SavePng(const std::filesystem::path& file);

private:
    struct Resources;

    Gl::RenderTarget& Frame();
    void DrawIntoTexture(Camera& camera);
    void DrawScreen(std::vector<Camera*> cameras);
    void DrawCamera(const Camera& camera, const Gl::RenderTarget& surface, bool clearsColor);
    void Gather(const Camera& camera);

    std::vector<Action<>> overlays;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Gl::RenderTarget> frame;
};

}  // namespace Cordial
