/*
 * Holds the GLSL for the scene's meshes, the shadow map, the blurred ground shade and flat items.
 * Mesh light is computed per vertex, once with and once without the key light, and the fragment
 * stage blends the two by the shadow it finds. The shadow shaders write the depths that the ground
 * shade and the lit meshes compare against. Uniform names and attribute locations must match what
 * ScenePainter and ShadowMap set and upload.
 */
#include "engine/render/frame/Shaders.h"

namespace Cordial::Shaders {

const std::string_view MeshVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec3 inFinish;  // gloss, glow, whiteness

uniform mat4 viewProjection;
uniform mat4 placement;
uniform mat3 normalMatrix;
uniform vec3 color;
uniform vec2 finish;  // gloss, glow
uniform vec4 tiling;  // offset, tiles per unit, 1 to take the mesh's own coordinates
uniform mat4 toShadow;
uniform float shadowOffset;
uniform vec3 ambient;
uniform vec3 toSky;
uniform vec3 light;
uniform vec3 toLight;
uniform vec3 toEye;

// Without centroid, a sliver at an outline is shaded far outside itself, and sparkles.
centroid out vec3 litColor;
centroid out vec3 shadedColor;
out vec2 uv;
centroid out vec4 polish;  // normal, gloss
out vec3 shadowPoint;
out vec3 point;

vec3 Lit(vec3 albedo, vec3 lit, float rim) {
    // Shade deepens a colour instead of greying it.
    lit += max(1.0 - lit, 0.0) * 0.75 * (albedo - dot(albedo, vec3(0.333)));
    return mix(albedo * mix(lit, vec3(1.0), max(finish.y, inFinish.y)), vec3(1.0), rim);
}

// All but the shadow and the highlight is worked out here, because the software renderer pays for every pixel.
void main() {
    point = (placement * vec4(inPosition, 1.0)).xyz;
    gl_Position = viewProjection * vec4(point, 1.0);
    uv = tiling.xy + vec2(point.x, -point.z) * tiling.z + inUv * tiling.w;
    vec3 albedo = mix(color * inColor.rgb, vec3(1.0), inFinish.z);
#ifdef LIT
    vec3 n = normalize(normalMatrix * inNormal);
    polish = vec4(n, finish.x * inFinish.x * 2.0);
    shadowPoint = (toShadow * vec4(point + n * shadowOffset, 1.0)).xyz;
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge * 0.16 * max(n.y + 0.3, 0.0) * polish.w;
    vec3 sky = ambient * (0.86 + 0.2 * dot(n, toSky));
    shadedColor = Lit(albedo, sky, rim);
    litColor = Lit(albedo, sky + light * max(dot(n, toLight), 0.0), rim);
#else
    litColor = albedo;
#endif
}
)";

// Four lookups around the point are averaged: with two of them lit and a strength of 0.8, the
// shade is 0.4. Five squarings raise the highlight to the 32nd power, so a cosine of 0.95 leaves
// about 0.19, and full shade cuts its weight from 0.9 to 0.3. The picture comes before the
// highlight, which therefore stays white, and fog comes last to cover both. Highlight and fog are
// scaled by base.a because the colour is already multiplied by its alpha; otherwise they would
// show where the picture is transparent.
const std::string_view MeshFragment = R"(
uniform vec2 opacity;  // of the colour, and of what it hides
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform sampler2D groundShade;
uniform vec3 pixelToView;  // scale in x and y, offset in y
uniform vec3 shadow;       // the size of a texel in x and y, strength
uniform vec3 brightestNormal;
uniform vec3 fogColor;
uniform vec4 fog;  // linear slope and start, exponential density, squared density

centroid in vec3 litColor;
in vec2 uv;
in vec3 point;
#ifdef LIT
centroid in vec3 shadedColor;
centroid in vec4 polish;
in vec3 shadowPoint;
#endif

out vec4 result;

#ifdef LIT
// How much of the key light and of the ambient light is kept away.
vec2 Shade() {
#ifdef GROUND
    return texture(groundShade, gl_FragCoord.xy * pixelToView.xy + vec2(0.0, pixelToView.z)).xy * shadow.z;
#else
    vec3 a = vec3(shadow.xy * vec2(0.95, 0.45), 0.0);
    vec3 b = vec3(shadow.xy * vec2(-0.45, 0.95), 0.0);
    float lit = texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b);
    return vec2((1.0 - 0.25 * lit) * shadow.z, 0.0);
#endif
}
#endif

void main() {
    vec4 base = vec4(litColor, 1.0);
#ifdef LIT
    vec2 shade = Shade();
    base.rgb = mix(litColor, shadedColor, shade.x) - shadedColor * shade.y * vec3(0.2, 0.2, 0.15);
#endif
#ifdef TEXTURED
    base *= texture(picture, uv);
#endif
#ifdef GLOSSY
    float spot = max(dot(normalize(polish.xyz), brightestNormal), 0.0);
    spot *= spot; spot *= spot; spot *= spot; spot *= spot; spot *= spot;
    base.rgb = mix(base.rgb, vec3(base.a), min(spot * (0.9 - 0.6 * shade.x) * polish.w, 1.0));
#endif
#ifdef FOGGY
    float range = length(point);
    float clarity = clamp(1.0 - (range - fog.y) * fog.x, 0.0, 1.0) * exp(-range * (fog.z + range * fog.w));
    base.rgb = mix(fogColor * base.a, base.rgb, clarity);
#endif
    result = base * opacity.xxxy;
}
)";

// Here toClip already contains the caster's placement, so the position is taken straight from the
// mesh.
const std::string_view ShadowVertex = R"(
layout(location = 0) in vec3 inPosition;

uniform mat4 toClip;

void main() {
    gl_Position = toClip * vec4(inPosition, 1.0);
}
)";

// Depth is written without any help from the fragment stage, and the map needs nothing else.
const std::string_view ShadowFragment = "void main() {}";

// The corners come from gl_VertexID alone: 0 to 3 give (-1, -1), (1, -1), (-1, 1) and (1, 1),
// times the half width. The square is centred below the camera because positions are measured from
// there.
const std::string_view GroundShadeVertex = R"(
uniform mat4 viewProjection;
uniform mat4 toShadow;
uniform vec2 ground;  // height, half of its width

out vec3 shadowPoint;

void main() {
    vec2 corner = (vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0) * ground.y;
    vec4 point = vec4(corner.x, ground.x, corner.y, 1.0);
    gl_Position = viewProjection * point;
    shadowPoint = (toShadow * point).xyz;
}
)";

// A Pair is 0 when both of its lookups are lit and 2 when both are dark. The five inner pairs thus
// reach 10, and the wide blur reaches 10 * 0.5 + 12 = 17, so the divisors bring full shadow to
// exactly 1. Adding or removing a pair means changing them.
const std::string_view GroundShadeFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 alongX;  // one step over the ground, in the shadow map
uniform vec3 alongZ;

in vec3 shadowPoint;

out vec4 result;

float Pair(float x, float z) {
    vec3 offset = alongX * x + alongZ * z;
    return 2.0 - texture(shadowMap, shadowPoint + offset) - texture(shadowMap, shadowPoint - offset);
}

void main() {
    float inner = Pair(0.7, 0.3) + Pair(-0.3, 0.7) + Pair(1.9, -0.3) + Pair(0.7, 1.8) + Pair(-1.1, 1.6);
    float outer = Pair(3.0, 1.3) + Pair(-0.4, 3.6) + Pair(-3.4, 2.4) + Pair(4.9, -0.6) + Pair(3.3, 4.4) +
                  Pair(-2.6, 5.6);
    result = vec4(inner / 10.0, (inner * 0.5 + outer) / 17.0, 0.0, 1.0);
}
)";

// There is no placement matrix, so the vertices must already be measured from the camera.
const std::string_view FlatVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;

uniform mat4 viewProjection;

out vec2 uv;
out vec4 color;

void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    uv = inUv;
    color = inColor;
}
)";

// Under FIELD the picture's alpha is a height whose outline lies at fieldEdge. Dividing by its
// change per pixel turns the height into a distance in pixels, which makes the edge about one
// pixel wide at any scale: with an edge of 0.5 and a change of 0.2, an alpha of 0.5 covers half
// and 0.6 covers all. The lower limit avoids a division by zero where the field is level.
const std::string_view FlatFragment = R"(
uniform sampler2D picture;
uniform float fieldEdge;

in vec2 uv;
in vec4 color;

out vec4 result;

void main() {
#ifdef FIELD
    float depth = texture(picture, uv).a - fieldEdge;
    result = color * clamp(depth / max(length(vec2(dFdx(depth), dFdy(depth))), 1e-4) + 0.5, 0.0, 1.0);
#else
    result = color * texture(picture, uv);
#endif
}
)";

}  // namespace Cordial::Shaders
