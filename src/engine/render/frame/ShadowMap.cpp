/*
 * Fits an orthographic depth map along the key light to the visible ground, and redraws only the
 * parts of it where casters changed. Aim comes first in a frame, since Reaches, Draw and Share all
 * use the matrix and strength it sets. Draw keeps resting casters in one map, copies the changed
 * part into a second and adds the moving casters there; that second map is the one that is read.
 * When the queue has ground, it also renders a small blurred picture of the ground's shadow. Share
 * then hands both textures to the mesh programs.
 */
#include "engine/render/frame/ShadowMap.h"

#include "engine/render/frame/Shaders.h"
#include "engine/render/models/Mesh.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Cordial {

namespace {

constexpr glm::ivec2 MapSize{768, 768};
constexpr glm::ivec2 GroundShadeSize{180, 320};
constexpr int MapUnit = 1;
constexpr int GroundShadeUnit = 2;
constexpr float TallestReceiver = 5;  ///< Above the ground, at the edge of the view.
constexpr float LowestReceiver = -5;  ///< Below the ground, such as water around it.
constexpr float CasterReach = 60;     ///< How far toward the light something can be and still cast.
constexpr float SizeStep = 2;         ///< The fit grows in steps, or every shadow would crawl while a camera moves.
constexpr float BlurStepInTexels = 1.5f;
constexpr float OffsetInTexels = 1.3f;  ///< Lifts the point that is looked up off its own surface.
constexpr int AreaMargin = 2;           ///< Texels around a caster's box that are drawn again with it.

/// The box, in the light's axes and measured from the camera, around the visible slab of air over the ground.
Bounds VisibleGround(const View& view, const Quat& toLightAxes, float distance) {
    Bounds bounds;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 start = view.OffsetTo(corner, 0);
        const Vec3 step = view.OffsetTo(corner, 1) - start;
        const float height = view.position.y + start.y;
        const bool descends = step.y < 0 && height > 0;
        // These are the depths at which the corner's ray passes the tallest receiver and the
        // ground. From a height of 20, falling 0.5 per unit of depth, they are 15 / 0.5 = 30 and
        // 20 / 0.5 = 40. A camera lower than the tallest receiver gets a negative depth, which the
        // clamp below turns into 0.
        const float nearest = descends ? (height - TallestReceiver) / -step.y : 0;
        const float farthest = descends ? height / -step.y : distance;
        for (const float depth : {nearest, farthest}) {
            bounds.Add(toLightAxes * (start + step * std::clamp(depth, 0.0f, distance)));
        }
    }
    return bounds;
}

}  // namespace

ShadowMap::ShadowMap()
    : still(MapSize, Gl::TextureTarget::Content::Depth),
      depths(MapSize, Gl::TextureTarget::Content::Depth),
      casterProgram(Shaders::ShadowVertex, Shaders::ShadowFragment),
      groundShade(GroundShadeSize, Gl::TextureTarget::Content::Color),
      groundProgram(Shaders::GroundShadeVertex, Shaders::GroundShadeFragment) {}

// The comparison is exact, so the slightest change counts as movement.
bool ShadowMap::Caster::IsSame(const Caster& other) const {
    return geometry == other.geometry && revision == other.revision && firstIndex == other.firstIndex &&
           indexCount == other.indexCount && placement == other.placement && reach.min == other.reach.min &&
           reach.max == other.reach.max;
}

// The upper ends are exclusive, so areas that merely share an edge, such as 1 to 5 and 5 to 9, do
// not overlap.
bool ShadowMap::Area::Overlaps(const Area& other) const {
    return !IsEmpty() && !other.IsEmpty() && glm::all(glm::lessThan(low, other.high)) &&
           glm::all(glm::lessThan(other.low, high));
}

// An empty area is replaced and not merged, because its zeros would stretch the result to the
// map's corner.
void ShadowMap::Area::Add(const Area& other) {
    if (IsEmpty()) {
        *this = other;
    } else if (!other.IsEmpty()) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
}

void ShadowMap::Aim(const View& view, const Lighting& lighting) {
    viewPosition = view.position;
    strength = lighting.shadowDistance > 0 ? lighting.shadowStrength : 0;
    // The lower limit keeps the fitted box from collapsing when shadows are turned off by a
    // distance of 0.
    distance = std::max(lighting.shadowDistance, 1.0f);
    rays = Euler(lighting.lightAngles) * Axis::Forward;
    sight = view.Volume();
    // In these axes z runs along the light, so the map's depth grows away from it.
    const Quat toLightAxes = glm::conjugate(LookRotation(rays, view.Up()));
    const Bounds ground = VisibleGround(view, toLightAxes, distance);

    // A width of 13 becomes (ceil(6.5) + 1) * 2 = 16, and so does 12.5. The extra step leaves at
    // least one unit on each side, which takes up the shift from rounding the centre.
    const Vec2 size = (glm::ceil(Vec2(ground.Size()) / SizeStep) + 1.0f) * SizeStep;
    const glm::dvec2 texel = size / Vec2(MapSize);
    texelSize = static_cast<float>(std::max(texel.x, texel.y));

    // Texels keep their places in the world, so shadows stand still while the camera pans.
    const glm::dvec2 camera(glm::dquat(toLightAxes) * glm::dvec3(view.position));
    // The centre is rounded in world terms and then measured from the camera again: with a texel
    // of 0.02 and the camera at 10.013, a centre on the camera snaps to 10.02 and ends up at
    // 0.007. Doubles keep such small remainders exact enough far out.
    const Vec2 center(glm::round((camera + glm::dvec2(ground.Center())) / texel) * texel - camera);
    const Vec2 low = center - size / 2.0f;
    const Vec2 high = center + size / 2.0f;
    toClip = glm::orthoLH_NO(low.x, high.x, low.y, high.y, ground.min.z - CasterReach, ground.max.z + CasterReach) *
             glm::mat4_cast(toLightAxes);
    volume = Frustum(toClip, view.position);
}

bool ShadowMap::Reaches(const Bounds& bounds) const {
    if (strength <= 0 || !volume.Touches(bounds)) {
        return false;
    }
    // Light that does not fall never meets the lowest receiver, and the division below would fail,
    // so the answer stays on the side of drawing. The same goes for bounds that are empty.
    if (rays.y >= 0 || bounds.IsEmpty()) {
        return true;
    }
    // The box around it and around where it is moved along the light, down to the lowest receiver, holds its shadow.
    const Vec3 drop = rays * ((bounds.max.y - LowestReceiver) / -rays.y);
    // For a top at 3 and rays of (0.6, -0.8, 0), the drop is 8 / 0.8 = 10 times the rays, or (6,
    // -8, 0).
    Bounds shadow = bounds;
    shadow.Add({bounds.min + drop, bounds.max + drop});
    return sight.Touches(shadow);
}

void ShadowMap::Draw(const RenderQueue& queue) {
    Gl::SetBlending(false);
    const Redraw redraw = ListCasters(queue);
    if (!redraw.still.IsEmpty()) {
        DrawCasters(queue, redraw.still, false);
    }
    if (!redraw.depths.IsEmpty()) {
        // The copy wipes out what moving casters left here in the frame before, so it has to
        // follow the update of the still map and precede the drawing of the moving ones.
        still.CopyTo(depths, redraw.depths.low, redraw.depths.high);
        DrawCasters(queue, redraw.depths, true);
    }
    // This picture belongs to the camera's view, so it is drawn anew even when the map itself was
    // kept.
    if (queue.HasGround()) {
        DrawGroundShade(queue);
    }
}

ShadowMap::Area ShadowMap::Whole() {
    return {glm::ivec2(1), MapSize - 1};
}

ShadowMap::Redraw ShadowMap::ListCasters(const RenderQueue& queue) {
    casters.clear();
    for (const RenderQueue::Item& item : queue.Solids()) {
        if (item.source.castsShadow) {
            const RenderQueue::Section& section = item.section;
            const Bounds& bounds = item.source.bounds;
            const Bounds reach{bounds.min - viewPosition, bounds.max - viewPosition};
            casters.push_back({section.geometry, section.geometry->Revision(), section.firstIndex, section.indexCount,
                               item.placement, reach, AreaOf(reach)});
        }
    }
    Redraw redraw;
    // Any move of the camera or the light shifts the whole map. In that case each caster keeps
    // moves at false, so all of them go into the still map. Casters are matched by their place in
    // the queue, which is why a different count also starts over.
    if (drawnToClip != toClip || drawnFrom != viewPosition || casters.size() != drawnCasters.size()) {
        redraw = {Whole(), Whole()};
    } else {
        for (std::size_t index = 0; index < casters.size(); ++index) {
            Caster& caster = casters[index];
            const Caster& drawn = drawnCasters[index];
            caster.moves = !caster.IsSame(drawn);
            if (caster.moves || drawn.moves) {
                // The old place is included as well, or the shadow would remain where the caster
                // was.
                Area changed = caster.area;
                changed.Add(drawn.area);
                redraw.depths.Add(changed);
                // The still map changes only when a caster starts moving and must leave it, or
                // stops and must return. One that moves for ten frames in a row touches it at the
                // first of them and again once it rests.
                if (caster.moves != drawn.moves) {
                    redraw.still.Add(changed);
                }
            }
        }
    }
    // From here on drawnCasters describes this frame, and DrawCasters reads it.
    std::swap(casters, drawnCasters);
    drawnToClip = toClip;
    drawnFrom = viewPosition;
    return redraw;
}

ShadowMap::Area ShadowMap::AreaOf(const Bounds& reach) const {
    if (reach.IsEmpty()) {
        // Without bounds the caster could be anywhere, so it counts as touching the whole map.
        return Whole();
    }
    const Bounds clip = reach.Transformed(toClip);
    // Clip coordinates of -0.25 to 0.25 become texels 288 to 480, and 286 to 482 with the margin.
    const Vec2 low = (Vec2(clip.min) * 0.5f + 0.5f) * Vec2(MapSize);
    const Vec2 high = (Vec2(clip.max) * 0.5f + 0.5f) * Vec2(MapSize);
    // Clamping comes before the conversion, as a float too large for an int has no defined result.
    // The limits lie one texel outside the map, so with the margin of 2 a box wholly beyond either
    // side yields an empty area.
    const auto texel = [](Vec2 point) { return glm::ivec2(glm::clamp(point, Vec2(-1), Vec2(MapSize + 1))); };
    const Area whole = Whole();
    return {glm::max(texel(glm::floor(low)) - AreaMargin, whole.low),
            glm::min(texel(glm::ceil(high)) + AreaMargin, whole.high)};
}

void ShadowMap::DrawCasters(const RenderQueue& queue, const Area& area, bool moving) {
    const bool isWhole = area == Whole();
    const Gl::TextureTarget& target = moving ? depths : still;
    if (isWhole && !moving) {
        target.Begin();
    } else {
        target.Resume();
    }
    // The scissor confines both the clear and the draws, so a caster that reaches beyond the area
    // leaves the rest of the map and its rim alone.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.low.x, area.low.y, area.high.x - area.low.x, area.high.y - area.low.y);
    glDepthMask(GL_TRUE);
    // A part of the depths map is not cleared, because it has just received the copy of the still
    // map.
    if (!isWhole && !moving) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    casterProgram.Use();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // This pushes the stored depths away from the light, so that surfaces do not shade themselves.
    glPolygonOffset(1.5f, 1);
    std::size_t index = 0;
    for (const RenderQueue::Item& item : queue.Solids()) {
        if (!item.source.castsShadow) {
            continue;
        }
        // The index advances for each caster, drawn or not, and must follow the same order and the
        // same castsShadow test as ListCasters.
        const Caster& caster = drawnCasters[index++];
        if (caster.moves == moving && (isWhole || caster.area.Overlaps(area))) {
            glFrontFace(Mirrors(item.placement) ? GL_CCW : GL_CW);
            casterProgram.Set("toClip", toClip * item.placement);
            item.section.geometry->Draw(item.section.firstIndex, item.section.indexCount);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::DrawGroundShade(const RenderQueue& queue) {
    const Mat4 toTexture = ToTexture();
    groundShade.Begin();
    groundProgram.Use();
    depths.BindTexture(MapUnit);
    groundProgram.Set("shadowMap", MapUnit);
    groundProgram.Set("viewProjection", queue.Viewer().ViewProjection());
    groundProgram.Set("toShadow", toTexture);
    // Ground at world height 0 lies this far below the camera.
    groundProgram.Set("ground", Vec2(-queue.Viewer().position.y, 2 * distance));
    // The matrix's first column tells how far one world unit along x moves in the map. With a
    // texel of 0.02 units, a blur step is 0.03 units over the ground.
    groundProgram.Set("alongX", Vec3(toTexture[0]) * texelSize * BlurStepInTexels);
    groundProgram.Set("alongZ", Vec3(toTexture[2]) * texelSize * BlurStepInTexels);
    glDisable(GL_CULL_FACE);
    // The shader makes its four corners itself, so no vertex array is bound.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void ShadowMap::Share(Gl::Program& reader) const {
    depths.BindTexture(MapUnit);
    groundShade.BindTexture(GroundShadeUnit);
    reader.Set("shadowMap", MapUnit);
    reader.Set("groundShade", GroundShadeUnit);
    reader.Set("toShadow", ToTexture());
    // With texels of 0.02 units the lookup moves 0.026 units along the normal.
    reader.Set("shadowOffset", texelSize * OffsetInTexels);
    reader.Set("shadow", Vec3(1.0f / Vec2(MapSize), strength));
}

// Moves clip space from -1..1 to the 0..1 of texture coordinates, depth included, since the lookup
// compares against stored depths in that range.
Mat4 ShadowMap::ToTexture() const {
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * toClip;
}

}  // namespace Cordial
