/*
 * Checks what the camera and the renderers put on the screen: small scenes are built from JSON,
 * drawn offscreen and compared at single points. The first fixture supplies a camera looking down
 * and works without a window. The second adds the window; its Draw ticks the runtime and reads the
 * frame back, and At then looks up the colour over a world point. At shows the last drawn frame,
 * so a test has to draw again after a change before it looks.
 */
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TubeRenderer.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

/// A camera 20 units above the origin that looks straight down, with +z at the top of the screen.
class CameraTest : public EngineTest {
protected:
    // The size has to be set in this constructor, because the window in the derived fixture is
    // made from it right afterwards.
    CameraTest() {
        host.screen.width = 120;
        host.screen.height = 160;
    }

    Ref<Camera> camera = Build(R"({"tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
                                   "Camera": {"backgroundColor": "#000000"}})")
                             .GetComponent<Camera>();
};

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    for (const bool isOrthographic : {false, true}) {
        camera->orthographic = isOrthographic;
        // At depth 20 the perspective view reaches 20 * tan(30 degrees), about 11.55, up and down,
        // which is a vertical field of view of 60 degrees. The width follows from 120 / 160 =
        // 0.75, about 8.66 to each side.
        const float halfHeight = isOrthographic ? camera->orthographicSize : 20 * std::tan(Pi / 6);
        const Vec3 topRight(halfHeight * 0.75f, 0, halfHeight);
        EXPECT_THAT(camera->WorldToScreenPoint(topRight), IsNear(Vec3(120, 160, 20), 0.01f));
        EXPECT_THAT(camera->ScreenToWorldPoint({120, 160, 20}), IsNear(topRight, 0.001f));
        const Ray ray = camera->ScreenPointToRay({120, 160});
        EXPECT_THAT(ray.At(-ray.origin.y / ray.direction.y), IsNear(topRight, 0.001f));
    }
}

TEST_F(CameraTest, ReportsWhatIsInViewWithoutDrawing) {
    auto& box = *Build(R"({"MeshRenderer": {"model": {"box": 2}}})").GetComponent<Renderer>();
    int sightings = 0;
    box.seen.AddListener([&](Camera& by) { sightings += &by == Camera::Main() ? 1 : 0; });
    const auto isSeenAt = [&](Vec3 position) {
        box.Owner().SetPosition(position);
        Tick();
        return std::exchange(sightings, 0) == 1;
    };
    // The view is widest at the underside of the box, at depth 21: 21 * tan(30 degrees) * 0.75,
    // about 9.09. A box around x = 9.5 begins at 8.5 and still reaches in; one around 10.5 begins
    // at 9.5 and does not.
    EXPECT_TRUE(isSeenAt({9.5f, 0, 0}));
    EXPECT_FALSE(isSeenAt({10.5f, 0, 0}));
    EXPECT_FALSE(isSeenAt({0, 30, 0}));
    camera->layers = Layers::Mask({"UI"});
    // The origin is in the middle of the view, so only the layer mask can keep the box out.
    EXPECT_FALSE(isSeenAt({}));
}

class FrameTest : public CameraTest {
protected:
    // The window is a member here and the runtime belongs to a base, so without this the window
    // would go first, with the runtime still up.
    ~FrameTest() override { runtime.reset(); }

    void Draw() {
        auto& renderer = Runtime::Get<FrameRenderer>();
        runtime->Tick(true);
        frame = renderer.ReadFrame();
    }

    /// The last frame's colour over a point of the world.
    Vec3 At(Vec3 point) const {
        const glm::ivec2 place(camera->WorldToScreenPoint(point));
        // Screen points count up from the bottom and rows down from the top: screen y 80 in a
        // frame 160 high is row 79.
        const Pixel pixel = frame->At(place.x, frame->Height() - 1 - place.y);
        return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
    }

    Platform::Window window{Platform::Window::Kind::Offscreen, "Test", host.screen, host.input};
    std::shared_ptr<Texture> frame;
};

constexpr float Lit = 0.12f;  ///< How far the light may move a colour.
constexpr float Exact = 0.02f;

TEST_F(FrameTest, ColoursSlotsButNotFixedPartsAndLeavesSharedMaterialsAlone) {
    auto& first = *Build(R"({"MeshRenderer": {"material": "#0000FF", "model": [{"box": 3, "at": [-4, 1, 0]},
        {"box": 3, "at": [0, 1, 0], "color": "#00FF00"}, {"box": 3, "at": [4, 1, 0], "slot": 1}]}})")
                       .GetComponent<MeshRenderer>();
    Renderer& second = Clone(first, {.position = Vec3(0, 0, 6)});
    // The scale of -1 turns the winding of the triangles round and brings the box of slot 0 to x =
    // 4.
    Clone(first, {.position = Vec3(0, 0, -6)}).Owner().SetLocalScale({-1, 1, 1});
    // Set after the clones were made, so they turn red only if the colour leaks into the material
    // they share.
    first.color = Colors::Red;
    second.OwnMaterial(1).color = Colors::White;
    Draw();
    EXPECT_THAT(At({-4, 2.5f, 0}), IsNear(Vec3(1, 0, 0), Lit));
    EXPECT_THAT(At({0, 2.5f, 0}), IsNear(Vec3(0, 1, 0), Lit));
    EXPECT_THAT(At({-4, 2.5f, 6}), IsNear(Vec3(0, 0, 1), Lit));
    EXPECT_THAT(At({4, 2.5f, 6}), IsNear(Vec3(1), Lit));
    EXPECT_THAT(At({4, 2.5f, -6}), IsNear(Vec3(0, 0, 1), Lit));
}

TEST_F(FrameTest, ShadowsFallOnTheGroundAndOnRaisedThingsEvenFromOutOfView) {
    // The light comes down at 45 degrees towards +x, so a shadow shifts by one unit per unit of
    // height. The caster at x = -12, y = 8 throws it around x = -4 on the ground and around -5 on
    // the floor raised to 1.
    Environment::Current().lightAngles = {45, 90, 0};
    auto& floor = Build(R"({"MeshRenderer": {"model": {"plane": [50, 50]}}})");
    auto& caster =
        *Build(R"({"position": [-12, 8, 0], "MeshRenderer": {"model": {"box": 4}}})").GetComponent<Renderer>();
    ASSERT_FALSE(caster.IsVisibleTo(*camera));
    for (const float height : {0.0f, 1.0f}) {
        floor.SetPosition({0, height, 0});
        Draw();
        EXPECT_LT(At({-4, height, 0}).r, At({4, height, 0}).r - 0.1f);
        EXPECT_THAT(At({-4, height, 6}), IsNear(At({4, height, 0}), Exact));
    }
    // A distance of 0 leaves no shadow; the floor still stands at 1 from the loop.
    Environment::Current().shadowDistance = 0;
    Draw();
    EXPECT_THAT(At({-4, 1, 0}), IsNear(At({4, 1, 0}), Exact));
}

TEST_F(FrameTest, AMovedCastersShadowLeavesWhereItWasAndTheRestStands) {
    Environment::Current().lightAngles = {50, 30, 0};
    Build(R"({"MeshRenderer": {"model": {"plane": [50, 50]}}})");
    Build(R"({"position": [4, 1, 3], "MeshRenderer": {"model": {"box": 2}}})");
    auto& moving = Build(R"({"position": [-4, 1, -3], "MeshRenderer": {"model": {"box": 2}}})");
    auto& resting = Build(R"({"position": [-1, 1, 0], "MeshRenderer": {"model": {"box": 2}}})");
    Draw();
    const std::shared_ptr<Texture> before = frame;

    // One keeps moving over the others' shadows, one starts and stops, and then all stand still.
    for (const float step : {0.0f, 1.0f, 2.0f, 3.0f}) {
        moving.SetPosition({-4 + step, 1 + step * 0.25f, -3 + step * 1.5f});
        resting.SetPosition({-1, 1, step == 1 ? 1.0f : 0.0f});
        Draw();
    }
    Draw();
    const std::shared_ptr<Texture> moved = frame;
    // Without this, a renderer that never updated its picture would pass the comparison at the
    // end.
    EXPECT_FALSE(std::ranges::equal(moved->Pixels(), before->Pixels()));
    // A step of the camera and back draws the whole map afresh.
    camera->Owner().SetPosition({0.5f, 20, 0});
    Draw();
    camera->Owner().SetPosition({0, 20, 0});
    Draw();
    // Both frames show the same scene, so one differing pixel means that the updates step by step
    // left something a fresh drawing does not have.
    EXPECT_TRUE(std::ranges::equal(frame->Pixels(), moved->Pixels()));
}

TEST_F(FrameTest, LaysSeeThroughThingsOnByOrderThenDistance) {
    const auto pane = [](float height, const Color& color) -> SpriteRenderer& {
        auto& sprite =
            *Build(R"({"rotation": [90, 0, 0], "SpriteRenderer": {"size": 4}})").GetComponent<SpriteRenderer>();
        sprite.Owner().SetPosition({0, height, 0});
        sprite.color = color;
        return sprite;
    };
    // Each pane lets half of what is behind it through. The farther one is drawn first, so red
    // over blue gives 0.5 red and 0.5 * 0.5 = 0.25 blue.
    pane(2, {1, 0, 0, 0.5f});
    SpriteRenderer& lower = pane(1, {0, 0, 1, 0.5f});
    Draw();
    EXPECT_THAT(At({}), IsNear(Vec3(0.5f, 0, 0.25f), Exact));
    lower.sortingOrder = 1;
    Draw();
    EXPECT_THAT(At({}), IsNear(Vec3(0.25f, 0, 0.5f), Exact));
    // Adding leaves the red at 0.5 instead of halving it.
    lower.isAdditive = true;
    Draw();
    EXPECT_THAT(At({}), IsNear(Vec3(0.5f, 0, 0.5f), Exact));
}

TEST_F(FrameTest, DrawsLinesAndFollowsAMovingTube) {
    Build(R"({"LineRenderer": {"points": [[-6, 0, 5], [6, 0, 5]], "startWidth": 1, "endWidth": 1,
                               "gradient": ["#FF0000", "#00FF00", "#0000FF"]}})");
    auto& tube =
        *Build(R"({"TubeRenderer": {"radius": 1, "points": [[-5, 1, 0], [5, 1, 0]]}})").GetComponent<TubeRenderer>();
    Draw();
    EXPECT_THAT(At({0, 0, 5}), IsNear(Vec3(0, 1, 0), Lit));
    EXPECT_THAT(At({0, 1, 0}), IsNear(Vec3(1), Lit));
    tube.SetPoints(std::array{Vec3(-5, 1, 0), Vec3(0, 1, -5), Vec3(5, 1, 0)});
    Draw();
    // The new path passes this point at about 3.5 units, well beyond the radius of 1, so only a
    // remainder of the old tube could colour it.
    EXPECT_EQ(At({0, 1, 0}), Vec3(0));
    EXPECT_THAT(At({0, 1, -5}), IsNear(Vec3(1), Lit));
}

TEST_F(FrameTest, FogThickensWithDistance) {
    Build(R"({"MeshRenderer": {"model": {"plane": [9, 9]}, "material": {"color": "#FF0000", "shader": "Unlit"}}})");
    SceneObject& air = Build(R"({"Environment": {"fog": true, "fogColor": "#0000FF", "fogStart": 10, "fogEnd": 50}})");
    Draw();
    // The ground lies 20 below the camera, so the fog takes (20 - 10) / (50 - 10) = 0.25 of the
    // red.
    EXPECT_THAT(At({}), IsNear(Vec3(0.75f, 0, 0.25f), Exact));
    air.DestroyNow();
    Draw();
    EXPECT_THAT(At({}), IsNear(Vec3(1, 0, 0), Exact));
}

TEST_F(FrameTest, ACameraDrawsItsLayersUprightIntoATexture) {
    // Keeps the box out of the main view, where it would otherwise cover the point at z = 7.
    camera->layers = Layers::Mask({"Default"});
    Build(R"({"layer": "UI", "position": [0, 3, 5], "MeshRenderer": {"model": {"box": 4, "color": "#FF0000"}}})");
    auto& inset = *Build(R"({"rotation": [0, 0, 0], "Camera": {"layers": ["UI"], "targetSize": [64, 64],
        "backgroundColor": "#00FF0000", "orthographic": true}})")
                       .GetComponent<Camera>();
    auto& screen = *Build(R"({"rotation": [90, 0, 0], "SpriteRenderer": {"size": 10}})").GetComponent<SpriteRenderer>();
    screen.sprite = std::make_shared<Sprite>(inset.TargetTexture());
    Draw();
    // The box is above the axis of the inset camera, so an upright picture has it in the +z half
    // of the sprite. In the other half the background's alpha of 0 lets black through instead of
    // green.
    EXPECT_GT(At({0, 0, 3}).r, 0.7f);
    EXPECT_EQ(At({0, 0, -3}), Vec3(0));
    EXPECT_EQ(At({0, 0, 7}), Vec3(0));
}

TEST_F(FrameTest, LooksTheSameFarFromTheOrigin) {
    Assets::Override("Sprites/Tile.svg", R"(<svg width="32" height="32"><rect width="32" height="32" fill="#FFF"/>
        <circle cx="16" cy="16" r="9" fill="#888"/></svg>)");
    SceneObject& stage = Build(R"({"MeshRenderer": {"model": {"sphere": 2, "on": [0, 0, 0]}}, "children": [
        {"name": "Floor", "MeshRenderer": {"model": {"plane": 50}, "material": {"texture": "Sprites/Tile", "tile": 5}}}]})");
    Draw();
    const std::shared_ptr<Texture> near = frame;
    // The camera has to be a child before the stage moves, so that it sees the same view from
    // there. At 25000 neighbouring floats are about 0.002 apart.
    camera->Owner().SetParent(&stage);
    stage.SetPosition({0, 0, 25000});
    Draw();
    int worst = 0;
    for (size_t i = 0; i < near->Pixels().size(); ++i) {
        worst = std::max(worst, std::abs(near->Pixels()[i].g - frame->Pixels()[i].g));
    }
    EXPECT_LT(worst, 16);  // The texels of the shadow map fall differently.
}

}  // namespace
}  // namespace Cordial
