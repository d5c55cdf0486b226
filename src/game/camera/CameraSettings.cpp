#include "game/camera/CameraSettings.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TubeRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/UIManager.h"
#include "game/race/RacePanel.h"
#include "game/screens/InGamePanel.h"
#include "game/stage/Plug.h"

namespace Cordial {
namespace {

constexpr float WidestFramedFieldOfView = 100;  ///< In degrees; a stage that needs more is shown at this.
constexpr int FramingSteps = 20;                ///< Halvings of the range of fields of view that may fit the stage.
constexpr int CentringSteps = 4;                ///< The shift is a little off at first, as nearer things move more.
/// How far the finger's places keep from the screen's edges, as a share of its shorter side. A finger on the very edge
/// of a window slips off it, and a phone's edge does not take touches well.
constexpr float ReachMargin = 0.03f;
/// The farthest that the camera steps back for the plugs, as a share of its distance from the rig.
constexpr float MostPull = 3;

}  // namespace

/// A trial view of the stage from the rig at rest: the stage's corners as the camera sees them, in its own axes.
struct CameraSettings::View {
    std::vector<std::array<Vec3, 8>> parts;
    std::vector<Vec3> places;
    std::vector<Vec3> reach;
    std::vector<Vec3> plugs;  ///< Where the plugs are now.
    Vec2 screen{};
    Rect window{};              ///< In the column's pixels, off the window's edges: the column and the floor beside it.
    Rect topBar{};              ///< Over the column's top, where a touch finds the bar's buttons.
    std::optional<Rect> gauge;  ///< The race's, while the title shows it.
    std::vector<Rect> buttons;  ///< Where a touch finds the in-game screen's buttons during play, and a margin.
    float unit = 0;             ///< Pixels to a unit of the reference canvas.
    float margin = 0;           ///< In pixels, for the places that the finger must reach.
    float halfTan = 0;          ///< Of half the vertical field of view.
    float shift = 0;            ///< Along the camera's own up.
    float pull = 0;             ///< How far the camera steps back along its own forward.

    float Depth(Vec3 seen) const { return seen.z + pull; }

    Vec2 Pixel(Vec3 seen) const {
        const float scale = screen.y * 0.5f / halfTan / Depth(seen);
        return screen * 0.5f + Vec2(seen.x, seen.y - shift) * scale;
    }

    Rect Box(const std::array<Vec3, 8>& corners) const {
        Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3& corner : corners) {
            box = {glm::min(box.min, Pixel(corner)), glm::max(box.max, Pixel(corner))};
        }
        return box;
    }
};

REGISTER_COMPONENT(CameraSettings);

void CameraSettings::Describe(Fields& fields) {
    fields.Add("angleX", angleX).Add("distanceZ", distanceZ).Add("fieldOfView", fieldOfView);
    fields.Add("minFOVCanvasX", minFOVCanvasX).Add("clearTop", clearTop).Add("clearBottom", clearBottom);
    fields.Add("leftColumn", leftColumn).Add("rightColumn", rightColumn).Add("raceGauge", raceGauge);
    fields.Require("camera", camera);
}

void CameraSettings::Start() {
    if (const Ref<UIManager> ui = UIManager::Existing()) {
        ui->canvasResized.AddListener(*this, [this] { Refresh(); });
    }
}

void CameraSettings::Refresh() {
    camera->fieldOfView = FittedFieldOfView();
    Owner().SetLocalEulerAngles({angleX, 0, 0});
    PlaceCamera({cameraRest.value_or(GetCameraTf().LocalPosition()).x, 0, distanceZ});
    FrameStage();
}

void CameraSettings::Measure(const SceneObject& stage, Vec3 rest, std::span<const Vec3> reach,
                             std::vector<Ref<Plug>> plugs) {
    stageRest = rest;
    followedPlugs = std::move(plugs);
    reachPlaces.clear();
    for (const Vec3& place : reach) {
        reachPlaces.push_back(place - rest);
    }
    stagePlaces.clear();
    stageParts.clear();
    for (const SceneObject* thing : stage.Children()) {
        if (thing->IsDoomed()) {
            continue;
        }
        stagePlaces.push_back(thing->Position() - rest);
        for (const Renderer* renderer : thing->GetComponentsInChildren<Renderer>()) {
            if (const Bounds bounds = renderer->WorldBounds(); !bounds.IsEmpty() && IsFramed(*renderer)) {
                stageParts.push_back({bounds.min - rest, bounds.max - rest});
            }
        }
    }
}

bool CameraSettings::IsFramed(const Renderer& renderer) {
    return !dynamic_cast<const TubeRenderer*>(&renderer) && !dynamic_cast<const ParticleSystem*>(&renderer) &&
           !dynamic_cast<const SpriteRenderer*>(&renderer);
}

SceneObject& CameraSettings::GetCameraTf() const {
    return camera->Owner();
}

float CameraSettings::FittedFieldOfView() const {
    const Ref<UIManager> ui = UIManager::Existing();
    if (!ui || ui->ReferenceCoefX == UIManager::Unmeasured) {
        return fieldOfView;
    }
    // Wider on a narrow canvas and narrower on a wide one, so that the stage spans the screen's width alike.
    const float fitted = fieldOfView * minFOVCanvasX / ui->CanvasSize.x;
    const auto limit = static_cast<float>(MyGameManager::Instance()->MaxCameraFOV);
    // The limit is a remote value, and one that is not positive would leave nothing in view.
    return limit <= 0 ? fieldOfView : std::min(fitted, limit);
}

void CameraSettings::FrameStage() {
    const Ref<UIManager> ui = UIManager::Existing();
    if (stageParts.empty() || !ui || ui->ReferenceCoefX == UIManager::Unmeasured) {
        return;
    }
    // The column is as high as the screen and stands in its middle, so it sees the stage as the camera does.
    const Rect column = UiSystem::ColumnRect();
    const Rect screen = UiSystem::ScreenRect();
    const float margin = ReachMargin * std::min(screen.Size().x, screen.Size().y);
    const Vec2 size = column.Size();
    const float unit = size.y / ui->CanvasSize.y;
    View view{.screen = size,
              .window = {screen.min - column.min + margin, screen.max - column.min - margin},
              .topBar = {{0, size.y - clearTop * unit}, size},
              .unit = unit,
              .margin = margin};
    // A plug is kept as far from a button as from the window's edges, since a finger is not a point.
    if (const Ref<InGamePanel> inGame = ui->GetInGamePanel()) {
        for (const Rect& button : inGame->PlayButtonRects()) {
            view.buttons.push_back({button.min - column.min - margin, button.max - column.min + margin});
        }
    }
    if (RacePanel::IsInstantiated() && RacePanel::Instance().IsGaugeDue()) {
        view.gauge = {{(size.x - raceGauge.x * unit) / 2, 0}, {(size.x + raceGauge.x * unit) / 2, raceGauge.y * unit}};
    }
    const Quat toCamera = glm::inverse(GetCameraTf().Rotation());
    const Vec3 eye = Owner().ToWorld(*cameraRest) - Owner().Position();
    const float widest = std::tan(glm::radians(WidestFramedFieldOfView) / 2);
    float narrow = std::tan(glm::radians(camera->fieldOfView) / 2);
    for (const Bounds& part : stageParts) {
        std::array<Vec3, 8> corners = part.Corners();
        bool isSeen = false;
        for (Vec3& corner : corners) {
            corner = toCamera * (corner - eye);
            isSeen |= corner.z > 0 && corner.y < corner.z * narrow;
        }
        // What waits out of sight, above the view or the camera or behind it, is left out of the framing.
        if (isSeen && part.min.y < eye.y && std::ranges::all_of(corners, [](Vec3 corner) { return corner.z > 0; })) {
            view.parts.push_back(corners);
        }
    }
    if (view.parts.empty() || stagePlaces.empty()) {
        return;
    }
    for (const Vec3& place : stagePlaces) {
        view.places.push_back(toCamera * (place - eye));
    }
    for (const Vec3& place : reachPlaces) {
        view.reach.push_back(toCamera * (place - eye));
    }
    bool fits = Fit(view, narrow);
    if (!fits) {
        float wide = widest;
        for (int step = 0; step < FramingSteps; ++step) {
            const float middle = (narrow + wide) / 2;
            (Fit(view, middle) ? wide : narrow) = middle;
        }
        fits = Fit(view, wide);
    }
    // A plug that the player has put down beside that view, as a wider window shows it, is brought back into the window
    // by stepping back, so that the stage keeps its look and the plug stays in sight and reach.
    for (const Ref<Plug>& plug : followedPlugs) {
        if (plug) {
            view.plugs.push_back(toCamera * (plug->Grip() - stageRest - eye));
        }
    }
    if (fits && !Fit(view, view.halfTan)) {
        float near = 0;
        float far = std::abs(distanceZ) * MostPull;
        for (int step = 0; step < FramingSteps; ++step) {
            view.pull = (near + far) / 2;
            (Fit(view, view.halfTan) ? far : near) = view.pull;
        }
        view.pull = far;
        Fit(view, view.halfTan);
    }
    camera->fieldOfView = glm::degrees(std::atan(view.halfTan) * 2);
    PlaceCamera({cameraRest->x, view.shift, distanceZ - view.pull});
}

void CameraSettings::PlaceCamera(Vec3 rest) {
    const Vec3 shaken = cameraRest ? GetCameraTf().LocalPosition() - *cameraRest : Vec3(0);
    cameraRest = rest;
    GetCameraTf().SetLocalPosition(rest + shaken);
}

bool CameraSettings::Fit(View& view, float halfTan) const {
    view.halfTan = halfTan;
    const float bottom = clearBottom * view.unit;
    float raised = ShiftPlacing(view, (bottom + view.screen.y - clearTop * view.unit) / 2, 0.5f);
    float lowered = std::max(raised, ShiftPlacing(view, bottom, 0));
    view.shift = lowered;
    if (!IsClearOfInterface(view)) {
        return false;
    }
    // As low as it must be, but no lower.
    for (int step = 0; step < FramingSteps; ++step) {
        view.shift = (raised + lowered) / 2;
        (IsClearOfInterface(view) ? lowered : raised) = view.shift;
    }
    view.shift = lowered;
    return IsClearOfBottom(view) && IsInReach(view);
}

float CameraSettings::ShiftPlacing(const View& view, float line, float share) {
    View moved = view;
    moved.shift = 0;
    for (int step = 0; step < CentringSteps; ++step) {
        float bottom = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
        float depth = 0;
        for (const Vec3& place : moved.places) {
            bottom = std::min(bottom, moved.Pixel(place).y);
            depth += moved.Depth(place) / static_cast<float>(moved.places.size());
        }
        for (const auto& corners : moved.parts) {
            top = std::max(top, moved.Box(corners).max.y);
        }
        moved.shift += (bottom + (top - bottom) * share - line) * depth * moved.halfTan / (moved.screen.y / 2);
    }
    return moved.shift;
}

bool CameraSettings::IsInReach(const View& view) {
    const Rect column{Vec2(view.margin), view.screen - view.margin};
    return std::ranges::all_of(
               view.reach, [&](Vec3 place) { return view.Depth(place) > 0 && column.Contains(view.Pixel(place)); }) &&
           std::ranges::all_of(view.plugs, [&](Vec3 plug) {
               const Vec2 pixel = view.Pixel(plug);
               return view.Depth(plug) > 0 && view.window.Contains(pixel) && !view.topBar.Contains(pixel) &&
                      std::ranges::none_of(view.buttons,
                                           [pixel](const Rect& button) { return button.Contains(pixel); });
           });
}

bool CameraSettings::IsClearOfBottom(const View& view) {
    return !view.gauge || std::ranges::none_of(view.parts, [&](const std::array<Vec3, 8>& corners) {
        return view.Box(corners).Overlaps(*view.gauge);
    });
}

bool CameraSettings::IsClearOfInterface(const View& view) const {
    const float unit = view.unit;
    const Vec2 size = view.screen;
    const Rect left{{0, size.y - leftColumn.y * unit}, {leftColumn.x * unit, size.y}};
    const Rect right{{size.x - rightColumn.x * unit, size.y - rightColumn.y * unit}, size};
    return std::ranges::all_of(view.parts, [&](const std::array<Vec3, 8>& corners) {
        const Rect box = view.Box(corners);
        return box.max.y <= view.topBar.min.y && !box.Overlaps(left) && !box.Overlaps(right);
    });
}

}  // namespace Cordial
