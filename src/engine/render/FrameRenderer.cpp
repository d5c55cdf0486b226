/*
 * Draws the cameras in the runtime's draw phase, first those with textures, then those on the
 * screen, then the overlays. For each camera, Gather fills one shared queue, the shadow map is
 * drawn from it, and the painter uses both. The screen's cameras share one frame, which Present
 * copies to the window and ReadFrame turns into a texture.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/ScenePainter.h"
#include "engine/scene/Runtime.h"
#include "platform/Host.h"

#include <GLES3/gl3.h>

namespace Cordial {

namespace {

// Only the height of the top counts: a thick block sunk until its top lies at 0 is ground too, but
// a rug on a table at height 1 is not.
constexpr float GroundTolerance = 0.1f;  ///< A rug or a puddle this thin counts as ground.

void Clear(std::optional<Color> color, GLbitfield others) {
    if (color) {
        // The colour is multiplied by its alpha: a red of 0.8 at alpha 0.5 is cleared to 0.4.
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    }
    // glClear leaves the depth buffer untouched while depth writes are off, and an earlier pass
    // may have turned them off.
    glDepthMask(GL_TRUE);
    glClear(others | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

struct FrameRenderer::Resources {
    RenderQueue queue;
    ShadowMap shadows;
    ScenePainter painter;
};

FrameRenderer::FrameRenderer() {
    // The callback keeps this pointer, so the renderer must stay where it is. Only draws from the
    // phase turn a Gl::Error into a failure of the runtime; a direct call to Draw lets it through.
    Runtime::Current().On(Phase::Draw, [this] {
        try {
            Draw();
        } catch (const Gl::Error& error) {
            Runtime::Current().Fail(error.what());
        }
    });
}

// Defined here because the members' destructors need the full types, which the header only
// declares.
FrameRenderer::~FrameRenderer() = default;

Gl::RenderTarget& FrameRenderer::Frame() {
    const Platform::Screen& screen = Runtime::Host().screen;
    const glm::ivec2 size = glm::max(glm::ivec2(screen.width, screen.height), 1);
    // A new size replaces the target and its picture, so references from earlier calls must not be
    // kept.
    if (!frame || frame->Size() != size) {
        frame = std::make_unique<Gl::RenderTarget>(size, nullptr);
    }
    return *frame;
}

void FrameRenderer::Draw() {
    // A copy, since sorting and erasing must not disturb the world's own list.
    std::vector<Camera*> cameras = Runtime::Get<RenderWorld>().Cameras();
    // The serial settles equal depths, which keeps the order the same from frame to frame.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->Serial()); });
    // Textures come first, so that the screen's cameras can show this frame's picture.
    for (Camera* camera : cameras) {
        if (camera->HasTarget()) {
            DrawIntoTexture(*camera);
        }
    }
    std::erase_if(cameras, [](const Camera* camera) { return camera->HasTarget(); });
    DrawScreen(std::move(cameras));

    for (const Action<>& pass : overlays) {
        // Bound anew for each pass, as the one before may have left something else bound.
        Frame().BindPlain();
        pass();
    }
}

void FrameRenderer::DrawIntoTexture(Camera& camera) {
    // This call must come first: it drops the surface when the size has changed, and the check
    // below then builds a new one.
    const Texture& texture = *camera.TargetTexture();
    if (!camera.targetSurface) {
        camera.targetSurface = std::make_shared<Gl::RenderTarget>(glm::ivec2(texture.Size()), &texture);
    }
    DrawCamera(camera, *camera.targetSurface, true);
    camera.targetSurface->Resolve();
}

void FrameRenderer::DrawScreen(std::vector<Camera*> cameras) {
    const Gl::RenderTarget& surface = Frame();
    if (cameras.empty()) {
        surface.BindPlain();
        Clear(Colors::Black, 0);
        return;
    }
    // Whatever is drawn before the last camera that clears would be wiped out.
    auto first = std::prev(cameras.end());
    while (first != cameras.begin() && !(*first)->clearsColor) {
        --first;
    }
    for (auto camera = first; camera != cameras.end(); ++camera) {
        // The first camera clears even if it is not set to, or the last frame would show through.
        // If of three cameras only the second clears, drawing starts there.
        DrawCamera(**camera, surface, camera == first);
    }
    surface.Resolve();
}

void FrameRenderer::DrawCamera(const Camera& camera, const Gl::RenderTarget& surface, bool clearsColor) {
    if (!resources) {
        resources = std::make_unique<Resources>();
    }
    Gather(camera);
    resources->shadows.Draw(resources->queue);
    // Bound after the shadow pass, so that the clear and the painting land here whatever that pass
    // left bound.
    surface.Bind();
    Clear(clearsColor ? std::optional(camera.backgroundColor) : std::nullopt, GL_DEPTH_BUFFER_BIT);
    resources->painter.Paint(resources->queue, {.lighting = Runtime::Get<RenderWorld>().lighting,
                                                .shadows = resources->shadows,
                                                .time = Time::Now(),
                                                .isUpsideDown = camera.HasTarget()});
}

void FrameRenderer::Gather(const Camera& camera) {
    const RenderWorld& world = Runtime::Get<RenderWorld>();
    const View view = camera.CurrentView();
    const Frustum volume = view.Volume();
    RenderQueue& queue = resources->queue;
    queue.Restart(view);
    // The shadow map must be aimed before Reaches is asked below.
    resources->shadows.Aim(view, world.lighting);

    for (Renderer* renderer : world.Renderers()) {
        if (!camera.layers.Contains(renderer->Owner().Layer())) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        const bool isGround = std::abs(bounds.max.y) <= GroundTolerance;
        const bool isInView = volume.Touches(bounds);
        const bool casts = renderer->castsShadow && !isGround && resources->shadows.Reaches(bounds);
        // Something out of view is still submitted when its shadow may fall into it.
        if (isInView || casts) {
            // Describes whatever the following Submit adds, so it has to come first.
            queue.SetSource({isInView, casts, isGround, renderer->sortingOrder, view.Depth(bounds.Center()), bounds});
            renderer->Submit(queue);
        }
    }
    queue.Sort();
}

void FrameRenderer::Present() {
    Frame().CopyToWindow();
}

void FrameRenderer::Finish() {
    glFinish();
}

std::shared_ptr<Texture> FrameRenderer::ReadFrame() {
    const glm::ivec2 size = Frame().Size();
    const auto width = static_cast<std::ptrdiff_t>(size.x);
    std::vector<Pixel> pixels(static_cast<std::size_t>(width * size.y));
    Frame().BindPlain();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL returns the bottom row first, so rows swap from the outside in. Of three rows, 0 and
    // 2 change places and the middle one stays.
    for (auto top = pixels.begin(), bottom = pixels.end() - width; top < bottom; top += width, bottom -= width) {
        std::swap_ranges(top, top + width, bottom);
    }
    for (Pixel& pixel : pixels) {
        pixel.a = Pixel::Byte(1);
    }
    return std::make_shared<Texture>(size.x, size.y, std::move(pixels));
}

void FrameRenderer::SavePng(const std::filesystem::path& file) {
    Platform::Files().Write(file, ReadFrame()->ToPng());
}

}  // namespace Cordial
