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
    /// What went into the map, so that a frame which would draw the same casters from the same light keeps it.
    struct Caster {
        const Gl::Geometry* geometry = nullptr;
        std::uint64_t revision = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        Mat4 placement{1};

        bool operator==(const Caster&) const = default;
    };

    /// False when the map already holds these casters.
    bool ListCasters(const RenderQueue& queue);
    void DrawCasters(const RenderQueue& queue);
    void DrawGroundShade(const RenderQueue& queue);
    Mat4 ToTexture() const;

    Gl::TextureTarget depths;
    Gl::Program casterProgram;
    Gl::TextureTarget groundShade;
    Gl::Program groundProgram;
    Mat4 toClip{1};  ///< From points measured from the camera.
    Frustum volume{Mat4(1), {}};
    std::vector<Caster> casters;
    std::vector<Caster> drawnCasters;
    std::optional<Mat4> drawnToClip;
    float texelSize = 0;  ///< In world units.
    float strength = 0;
    float distance = 0;
};

}  // namespace Cordial
