/*
 * Draws a finished mesh, one call per run, with blending in the order the runs were added. Draw
 * uploads the geometry once and sets the shared state; Apply then selects the shader, uniforms,
 * textures and scissor box for a run before its indices are drawn. Shaders are built when a pair
 * of ink and clip shape first turns up and are kept for later frames.
 */
#include "engine/ui/paint/UiMeshRenderer.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

#include <GLES3/gl3.h>

namespace Cordial {
namespace {

using Vertex = UiMesh::Vertex;
using Type = Gl::Attribute::Type;

// The fragment shader's uTexture is not set here and so stays at unit 0, which is why the mask
// needs another.
constexpr int MaskUnit = 1;

// INK is a UiMesh::Ink and SHAPE a UiClip::Shape.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aEdge;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreenSize;
uniform mat3 uToShape;
out vec2 vUv;
out vec2 vShape;
flat out vec2 vEdge;
out vec4 vColor;

void main() {
    vUv = aUv;
    vShape = (uToShape * vec3(aPosition, 1.0)).xy;
    vEdge = aEdge;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Coverage is 0.5 right on an edge and changes over about one pixel, for glyphs and rounded clips
// alike. With a half size of 100 by 50 and a radius of 10, the point (100, 0) gives 10 + 0.5 - 10
// = 0.5. A picture mask counts as empty outside its 0 to 1 coordinates, whatever the texture would
// return there.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D uTexture;
uniform sampler2D uMask;
uniform vec3 uRounded;
in vec2 vUv;
in vec2 vShape;
flat in vec2 vEdge;
in vec4 vColor;
out vec4 color;

void main() {
    color = vColor;
#if INK == 1
    color *= texture(uTexture, vUv);
#elif INK == 2
    vec4 texel = texture(uTexture, vUv);
    color *= vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
#elif INK == 3
    color *= clamp((texture(uTexture, vUv).a - vEdge.x) * vEdge.y + 0.5, 0.0, 1.0);
#endif
#if SHAPE == 1
    vec2 beyond = abs(vShape) - uRounded.xy + uRounded.z;
    color *= clamp(uRounded.z + 0.5 - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0), 0.0, 1.0);
#elif SHAPE == 2
    vec2 inside = step(abs(vShape - 0.5), vec2(0.5));
    color *= texture(uMask, vShape).a * inside.x * inside.y;
#endif
})";

}  // namespace

// The attributes are listed in the order of locations 0 to 3 in the vertex shader; keep the two in
// step.
UiMeshRenderer::UiMeshRenderer()
    : geometry(sizeof(Vertex), {{Type::Float, 2, offsetof(Vertex, position)},
                                {Type::Float, 2, offsetof(Vertex, uv)},
                                {Type::Float, 2, offsetof(Vertex, edge)},
                                {Type::UnitByte, 4, offsetof(Vertex, color)}}) {}

void UiMeshRenderer::Draw(const UiMesh& mesh, Vec2 screenSize) {
    geometry.Upload(mesh.vertices, mesh.indices);
    glDisable(GL_DEPTH_TEST);
    // A mirrored transform reverses the winding of its triangles, and culling could then drop
    // them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    Gl::SetBlending(true);
    for (const UiMesh::Run& run : mesh.runs) {
        Apply(run.style, screenSize);
        geometry.Draw(run.firstIndex, run.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

void UiMeshRenderer::Apply(const UiMesh::Style& style, Vec2 screenSize) {
    const UiClip& clip = style.clip;
    // The enum values become the numbers that the shader's conditions compare with, so reordering
    // Ink or Shape means changing the shader too.
    const std::string defines =
        fmt::format("#define INK {}\n#define SHAPE {}\n", static_cast<int>(style.ink), static_cast<int>(clip.shape));
    Gl::Program& program =
        programs.try_emplace({style.ink, clip.shape}, VertexShader, FragmentShader, defines).first->second;
    program.Use();
    program.Set("uScreenSize", screenSize);
    // The columns are the two axes and the origin, so the product in the vertex shader matches
    // Affine's call operator.
    program.Set("uToShape",
                glm::mat3(Vec3(clip.toShape.axes[0], 0), Vec3(clip.toShape.axes[1], 0), Vec3(clip.toShape.origin, 1)));
    program.Set("uRounded", Vec3(clip.halfSize, clip.radius));
    if (clip.picture) {
        program.Set("uMask", MaskUnit);
        clip.picture->Picture(Affine::Of(clip.picture->Owner().WorldMatrix()).Scale())->Bind(MaskUnit);
    }
    if (style.texture) {
        style.texture->Bind();
    }

    const glm::ivec2 corner(glm::round(clip.box.min));
    // Rounding both corners, rather than the size, lets neighbouring boxes share their border
    // exactly. Narrowing 0 to 100 by 150 to 200 leaves 150 to 100; the maximum makes that an empty
    // box, as glScissor rejects negative sizes.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.box.max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace Cordial
