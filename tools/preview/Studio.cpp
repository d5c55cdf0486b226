/*
 * Turns an asset's name into a picture and a line of measurements. The constructor sets up what
 * the shots share: a camera with a fixed angle, a caption and a floor. Each Shoot then stages the
 * asset, lifts it clear of the floor, moves the camera to fit it, draws, reads the frame back and
 * removes the subject. The scene and the renderers come from the current Runtime, which must exist
 * before a Studio does.
 */
#include "Studio.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/models/MergedMesh.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace Cordial {

namespace {

// In degrees, from the bottom of the picture to its top; Frame derives the width from the
// picture's shape.
constexpr float FieldOfView = 30;
constexpr float Filling = 0.84f;  ///< The share of the picture that the subject takes.

// Two by two squares: the path crosses itself and so darkens the top left and bottom right ones.
// With the floor's tile of 2, each square is one unit wide.
constexpr std::string_view Squares = R"(<svg width="128" height="128"><rect width="128" height="128" fill="#FFF"/>
    <path d="M0 0h64v128h64v-64h-128z" fill="#F5F5F5"/></svg>)";

constexpr std::string_view Caption = R"({"Canvas": {"referenceResolution": 320}, "children": [{"name": "Caption",
    "RectTransform": {"anchor": "stretch-bottom", "size": [0, 26]},
    "Text": {"fontSize": 16, "color": "#2B2D42", "shrinkToFit": true, "wrap": false}}]})";

void Tint(const SceneObject& subject, const Color& tint) {
    for (MeshRenderer* renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
        // Compares identity, not looks: a part whose own material resembles the default keeps it.
        // The part gets a new material, since recolouring the shared default would change its
        // other users too.
        if (renderer->GetMaterial().get() == Runtime::Get<RenderWorld>().defaultMaterial.get()) {
            renderer->SetMaterial(Material::Plain(tint));
        }
    }
}

MeshRenderer& AddMesh(AssetRef<Model> model) {
    auto& renderer = SceneObject::Create("Subject").AddComponent<MeshRenderer>();
    renderer.model = std::move(model);
    return renderer;
}

MeshRenderer& AddShape(std::string_view json) {
    return AddMesh(Assets::Make<Model>(Json::Parse(json)));
}

Bounds Measure(const SceneObject& subject) {
    Bounds bounds;
    for (const Renderer* renderer : subject.GetComponentsInChildren<Renderer>()) {
        bounds.Add(renderer->WorldBounds());
    }
    // With nothing to measure, a point at the origin stands in, so that Frame and Facts still get
    // finite numbers.
    return bounds.IsEmpty() ? Bounds{Vec3(0), Vec3(0)} : bounds;
}

std::string Facts(const SceneObject& subject, const Bounds& bounds) {
    if (const auto* flat = subject.GetComponent<SpriteRenderer>(); flat && flat->sprite) {
        return fmt::format("{} x {}", flat->sprite->Size().x, flat->sprite->Size().y);
    }
    size_t triangles = 0;
    size_t drawCalls = 0;
    for (const MeshRenderer* renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->model) {
            triangles += renderer->model->Merged().mesh.indices.size() / 3;
            drawCalls += renderer->model->Merged().sections.size();
        }
    }
    return fmt::format("x {:.2f}..{:.2f}, y {:.2f}..{:.2f}, z {:.2f}..{:.2f}, {} triangles, {} draw calls",
                       bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y, bounds.min.z, bounds.max.z, triangles,
                       drawCalls);
}

}  // namespace

Studio::Studio(const Setup& setup) : setup(setup), camera(SceneObject::Create("Camera").AddComponent<Camera>()) {
    camera->fieldOfView = FieldOfView;
    camera->backgroundColor = setup.floor;
    // Set once for good: Frame only moves the camera, and Stage turns sprites by this same
    // rotation.
    camera->Owner().SetEulerAngles({setup.pitch, setup.yaw, 0});
    caption = Instantiate(*Assets::Make<Template>(Json::Parse(Caption))).GetComponentInChildren<Text>();

    // Just below zero, so that a flat subject lying at height 0 does not share a plane with the
    // floor and flicker through it.
    Material& floor = AddShape(R"({"plane": [4000, 4000], "at": [0, -0.01, 0]})").OwnMaterial();
    floor.color = setup.floor;
    floor.gloss = 0;
    floor.tile = 2;
    floor.texture = std::make_shared<Sprite>(AssetFile{std::string(Squares), ".svg"});
}

Studio::Photo Studio::Shoot(const std::string& name) {
    SceneObject& subject = Stage(name);
    const Bounds authored = Measure(subject);
    // Only ever lifts: a lowest point of -0.5 raises the subject by 0.5, while one of 0.3 leaves
    // it floating as authored. Frame needs the bounds measured again after the move, but the facts
    // report the authored ones.
    subject.SetPosition(subject.Position() + Axis::Up * std::max(-authored.min.y, 0.0f));
    Frame(Measure(subject));
    Tint(subject, setup.tint);
    caption->text = name;

    auto& renderer = Runtime::Get<FrameRenderer>();
    renderer.Draw();
    Photo photo{renderer.ReadFrame(), Facts(subject, authored)};
    // Gone at once rather than later, or the next shot would show this subject too.
    subject.DestroyNow();
    return photo;
}

SceneObject& Studio::Stage(const std::string& name) const {
    if (name.starts_with("Models/")) {
        return AddMesh(Assets::Load<Model>(name)).Owner();
    }
    if (name.starts_with("Materials/")) {
        const AssetRef<Material> material = Assets::Load<Material>(name);
        MeshRenderer& sample = AddShape(material->tile > 0 ? R"({"plane": [18, 18]})" : R"({"sphere": 1})");
        sample.SetMaterial(material);
        return sample.Owner();
    }
    if (name.starts_with("Sprites/")) {
        auto& flat = SceneObject::Create("Subject").AddComponent<SpriteRenderer>();
        flat.sprite = Assets::Load<Sprite>(name);
        // Parallel to the picture, so that the sprite is seen face on whatever the pitch and yaw.
        flat.Owner().SetRotation(camera->Owner().Rotation());
        return flat.Owner();
    }
    return Instantiate(*Assets::Load<Template>(name));
}

// Finds the nearest distance at which all eight corners of the box fit the filled share of the
// picture. Seen from the camera, a corner's depth is distance + seen.z, and its sideways offset
// may be at most slope times that depth. In a square picture slope is about 0.225, so a corner at
// x 1, z -0.5 asks for 1 / 0.225 + 0.5, about 4.94.
void Studio::Frame(const Bounds& bounds) const {
    SceneObject& eye = camera->Owner();
    const Vec2 pixels = camera->PixelSize();
    const Vec2 slope = Vec2(pixels.x / pixels.y, 1) * std::tan(glm::radians(FieldOfView / 2)) * Filling;
    // The least distance, which also keeps the clip planes below apart and above zero when the
    // bounds are a single point.
    float distance = 1;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner pick the side on each axis: 5 is binary 101, which gives (0.5, -0.5,
        // 0.5).
        const Vec3 side = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) - 0.5f;
        const Vec3 seen = glm::conjugate(eye.Rotation()) * (bounds.Size() * side);
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    eye.SetPosition(bounds.Center() - eye.Forward() * distance);
    // Clip planes and shadows scale with the distance, so tiny and huge subjects get the same
    // proportions. Each shot overwrites the last one's values.
    camera->nearClip = distance / 20;
    camera->farClip = distance * 20;
    Environment::Current().shadowDistance = distance * 2;
}

}  // namespace Cordial
