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
    bool Reaches(const Bounds& bounds) const;
    void Draw(const RenderQueue& queue);
    /// Hands the map to a mesh program that is in use.
    void Share(Gl::Program& reader) const;

private:
    /// Texels of the map, from `low` up to but not including `high`.
    struct Area {
        glm::ivec2 low{0};
        glm::ivec2 high{0};

        bool IsEmpty() const { return low.x >= high.x || low.y >= high.y; }
        bool operator==(const Area&) const = default;
        bool Overlaps(const Area& other) const;
        void Add(const Area& other);
    };

    /// What went into the map, so that a frame which draws the same casters from the same light keeps it, and one
    /// in which a few have moved draws only those.
    struct Caster {
        const Gl::Geometry* geometry = nullptr;
        std::uint64_t revision = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        Mat4 placement{1};
        Bounds reach;        ///< Measured from the camera.
        Area area;           ///< Where it lies in the map.
        bool moves = false;  ///< It changed since the frame before, so it is left out of the still map.

        bool IsSame(const Caster& other) const;
    };

    /// Where each map must be drawn again.
    struct Redraw {
        Area still;   ///< Where a caster began or stopped moving, or all of it.
        Area depths;  ///< Copied from the still map, with the moving casters drawn over it.
    };

    /// All of the map but its rim, which stays clear so that whatever lies beyond the map reads as lit.
    static Area Whole();
    Redraw ListCasters(const RenderQueue& queue);
    Area AreaOf(const Bounds& reach) const;
    /// Draws the casters that move, or those that stand still, where they touch the area.
    void DrawCasters(const RenderQueue& queue, const Area& area, bool moving);
    void DrawGroundShade(const RenderQueue& queue);
    Mat4 ToTexture() const;

    /// The casters that stand still. One that keeps moving is drawn alone, over a copy of them.
    Gl::TextureTarget still;
    Gl::TextureTarget depths;
    Gl::Program casterProgram;
    Gl::TextureTarget groundShade;
    Gl::Program groundProgram;
    Mat4 toClip{1};  ///< From points measured from the camera.
    Frustum volume{Mat4(1), {}};
    Frustum sight{Mat4(1), {}};  ///< What the camera sees.
    Vec3 rays{0, -1, 0};         ///< The way the light runs.
    std::vector<Caster> casters;
    std::vector<Caster> drawnCasters;
    std::optional<Mat4> drawnToClip;
    Vec3 viewPosition{0};
    Vec3 drawnFrom{0};
    float texelSize = 0;  ///< In world units.
    float strength = 0;
    float distance = 0;
};

}  // namespace Cordial
