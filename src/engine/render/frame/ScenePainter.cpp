/*
 * Draws a queue in two passes: solids with depth writes and no blending, then blended items, which
 * test against that depth unless they are on top and do not write it. Mesh items get a program
 * built from the switches that their material, source and lighting call for; flat items share one
 * vertex buffer and one of two programs. A Pass remembers the program in use, so that uniforms
 * common to a frame are set when the program changes and not for each item.
 */
#include "engine/render/frame/ScenePainter.h"

#include "engine/render/Material.h"
#include "engine/render/frame/Shaders.h"
#include "engine/render/models/Mesh.h"

#include <GLES3/gl3.h>

namespace Cordial {

namespace {

using Type = Gl::Attribute::Type;
using PackedVertex = RenderQueue::PackedVertex;

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// The shader multiplies a linear and an exponential factor, and terms left at 0 turn their factor
// into 1, so one formula serves all modes. Linear fog from 10 to 60 gives a slope of 0.02, and at
// a range of 35 half of the colour remains. The lower limit of 0.001 prevents a division by zero
// when start and end coincide.
Vec4 FogTerms(const Lighting& lighting) {
    switch (lighting.fogMode) {
    case FogMode::Linear: return {1 / std::max(lighting.fogEnd - lighting.fogStart, 0.001f), lighting.fogStart, 0, 0};
    case FogMode::Exponential: return {0, 0, lighting.fogDensity, 0};
    case FogMode::ExponentialSquared: return {0, 0, 0, lighting.fogDensity * lighting.fogDensity};
    }
    return {};
}

void ShareLighting(Gl::Program& program, const Lighting& lighting, const View& view) {
    const Vec3 toLight = Euler(lighting.lightAngles) * -Axis::Forward;
    program.Set("ambient", Rgb(lighting.ambientColor) * lighting.ambientIntensity);
    // The ambient light leans toward the camera, which keeps the faces in view bright.
    program.Set("toSky", Normalized(Axis::Up * 0.25f - view.Forward() - view.Up() * 0.2f - view.Right() * 0.3f));
    program.Set("light", Rgb(lighting.lightColor));
    program.Set("toLight", toLight);
    // The highlight comes from low at the side, so that it lands on bevels and leaves flat tops their colour.
    program.Set("brightestNormal", Normalized(-view.Forward() - view.Right() * 0.8f + view.Up() * 0.12f));
    program.Set("toEye", -view.Forward());
    program.Set("fogColor", Rgb(lighting.fogColor));
    program.Set("fog", FogTerms(lighting));
}

/// The camera's place within its tile is found in double precision, so a floor is as sharp far out as at the origin.
Vec4 Tiling(const Material& material, Vec3 camera, double time) {
    if (material.tile <= 0) {
        return {0, 0, 0, 1};
    }
    // Dropping whole tiles leaves a repeating picture unchanged. With a tile of 4 and the camera
    // at x = 10, the offset is fract(2.5) = 0.5; a point 2 units to the right adds 2 / 4 and lands
    // on 1.0, the tile edge at x = 12. The sign of z is turned here because the vertex shader
    // turns it too.
    const glm::dvec2 place = glm::dvec2(camera.x, camera.z) - glm::dvec2(material.scroll) * time;
    return {Vec2(glm::fract(glm::dvec2(place.x, -place.y) / static_cast<double>(material.tile))), 1 / material.tile, 0};
}

}  // namespace

struct ScenePainter::Pass {
    const Setting& setting;
    const View& view;
    Mat4 viewProjection;
    const Gl::Program* current = nullptr;

    /// False when the program was in use already.
    bool Use(Gl::Program& program) {
        if (std::exchange(current, &program) == &program) {
            return false;
        }
        program.Use();
        program.Set("viewProjection", viewProjection);
        return true;
    }
};

ScenePainter::ScenePainter()
    : flatGeometry(sizeof(PackedVertex), {{Type::Float, 3, offsetof(PackedVertex, position)},
                                          {Type::Float, 2, offsetof(PackedVertex, uv)},
                                          {Type::UnitByte, 4, offsetof(PackedVertex, color)}}),
      white(1, 1, {Pixel::Straight(Colors::White)}) {}

void ScenePainter::Paint(const RenderQueue& queue, const Setting& setting) {
    Mat4 flip(1);
    // Mirroring y also reverses the winding of each triangle, which PaintMesh makes up for when it
    // picks the front face.
    flip[1][1] = setting.isUpsideDown ? -1 : 1;
    Pass pass{setting, queue.Viewer(), flip * queue.Viewer().ViewProjection()};

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    Gl::SetBlending(false);
    for (const RenderQueue::Item& item : queue.Solids()) {
        // Solids out of view stay in the queue because ShadowMap goes through the same list for
        // casters, whose shadows may still be visible.
        if (item.source.isInView) {
            PaintMesh(item, pass);
        }
    }

    glDepthMask(GL_FALSE);
    Gl::SetBlending(true);
    // All flat items lie in this one upload, and each draws its own range of the indices.
    if (!queue.FlatIndices().empty()) {
        flatGeometry.Upload(queue.FlatVertices(), queue.FlatIndices());
    }
    for (const RenderQueue::Item& item : queue.Blended()) {
        glDepthFunc(item.style.isOnTop ? GL_ALWAYS : GL_LEQUAL);
        if (item.material) {
            PaintMesh(item, pass);
        } else {
            PaintFlat(item, pass);
        }
    }
    // The solids of the next Paint rely on this depth function, as nothing sets it before they are
    // drawn.
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void ScenePainter::PaintMesh(const RenderQueue::Item& item, Pass& pass) {
    const Material& material = *item.material;
    const Setting& setting = pass.setting;
    const bool isAdditive = material.shader == Shader::Additive;
    Gl::Program& program = MeshProgram(item, setting.lighting);
    if (pass.Use(program)) {
        ShareLighting(program, setting.lighting, pass.view);
        setting.shadows.Share(program);
        // The ground shade is drawn without the flip, so an upside-down target has to look it up
        // mirrored: in a view 200 pixels high, row 50 reads at 1 - 50 / 200 = 0.75.
        program.Set("pixelToView", setting.isUpsideDown ? Vec3(Vec2(1, -1) / pass.view.pixelSize, 1)
                                                        : Vec3(1.0f / pass.view.pixelSize, 0));
    }
    if (material.texture) {
        material.SurfaceTexture()->Bind();
        program.Set("tiling", Tiling(material, pass.view.position, setting.time));
    }
    const float alpha = Clamp01(item.color.a);
    program.Set("placement", item.placement);
    program.Set("normalMatrix", NormalMatrix(item.placement));
    program.Set("color", Rgb(item.color));
    // The first number scales the colour and the second becomes the alpha. At an alpha of 0.5 a
    // normal material gets (0.5, 0.5) and an additive one (0.5, 0), so the latter hides nothing
    // behind it.
    program.Set("opacity", Vec2(alpha, isAdditive ? 0 : alpha));
    program.Set("finish", Vec2(material.gloss, material.glow));

    glEnable(GL_CULL_FACE);
    // Front faces wind clockwise. A mirroring placement or an upside-down target reverses that,
    // and both together cancel out.
    glFrontFace(Mirrors(item.placement) == setting.isUpsideDown ? GL_CW : GL_CCW);
    item.section.geometry->Draw(item.section.firstIndex, item.section.indexCount);
}

void ScenePainter::PaintFlat(const RenderQueue::Item& item, Pass& pass) {
    const bool isField = item.style.fieldEdge > 0;
    std::optional<Gl::Program>& program = isField ? fieldProgram : flatProgram;
    if (!program) {
        program.emplace(Shaders::FlatVertex, Shaders::FlatFragment, isField ? "#define FIELD\n" : "");
    }
    pass.Use(*program);
    program->Set("fieldEdge", item.style.fieldEdge);
    (item.style.texture ? item.style.texture : &white)->Bind();
    glDisable(GL_CULL_FACE);
    flatGeometry.Draw(item.section.firstIndex, item.section.indexCount);
}

Gl::Program& ScenePainter::MeshProgram(const RenderQueue::Item& item, const Lighting& lighting) {
    const Material& material = *item.material;
    const bool isLit = material.shader == Shader::Lit;
    // GLOSSY and GROUND require LIT, because the fragment shader declares the values they use only
    // under LIT.
    const std::array<std::pair<std::string_view, bool>, 5> switches{
        {{"LIT", isLit},
         {"GLOSSY", isLit && material.gloss > 0},
         {"TEXTURED", material.texture.get() != nullptr},
         {"FOGGY", lighting.fog && material.shader != Shader::Additive},
         {"GROUND", isLit && item.source.isGround}}};
    // Each switch takes one bit, the first the highest: a lit, textured mesh in fog without gloss
    // gives 10110, which is 22. Two items share a program exactly when all five switches agree.
    unsigned key = 0;
    for (const auto& [name, isOn] : switches) {
        key = key * 2 + (isOn ? 1 : 0);
    }
    if (const auto known = meshPrograms.find(key); known != meshPrograms.end()) {
        return known->second;
    }

    std::string defines;
    for (const auto& [name, isOn] : switches) {
        defines += isOn ? fmt::format("#define {}\n", name) : "";
    }
    // A map keeps its elements in place as it grows, so the reference returned here and the
    // pointer in Pass stay valid when more programs are added.
    return meshPrograms.try_emplace(key, Shaders::MeshVertex, Shaders::MeshFragment, defines).first->second;
}

}  // namespace Cordial
