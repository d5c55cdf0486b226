/*
 * Moves the main camera along x and animates its field of view. CameraMove chooses on each call
 * between Drag, while a finger is down, and Glide, once it is released or absent. Drag measures
 * the velocity that Glide then uses up, and both hold the camera's local x between cameraPosXMin
 * and a right limit that depends on the island rank.
 */
#include "island/view/ZarodivaCameraManager.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "island/screens/UpgradePanel.h"
#include "island/view/ZarodivaIslandManager.h"
#include "platform/Host.h"

namespace Cordial::Zarodiva {
namespace {

constexpr float SquareOffsetX = -25.7f;
constexpr std::array<float, 3> RightLimits{50, 150, 250};  ///< By the islands that are open.
constexpr float LeftEdgeWidth = 15;
constexpr float RightEdgeWidth = 20;
constexpr float EdgeStiffness = 5;
constexpr float AttenuationsPerSecond = 10;
constexpr float WideFieldOfView = 43;
constexpr float CloseFieldOfView = 38;
constexpr float ZoomSeconds = 0.5f;

void SetLocalX(SceneObject& object, float x) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({x, position.y, position.z});
}

Tween Zoom(float from, float to) {
    Camera& camera = *Ref(Camera::Main());
    return Tween::FromTo(camera, from, to, ZoomSeconds, [&camera](float value) { camera.fieldOfView = value; })
        .SetEase(Ease::OutSine);
}

}  // namespace

REGISTER_COMPONENT(ZarodivaCameraManager);

SceneObject& ZarodivaCameraManager::CameraObject() {
    return Ref(Camera::Main())->Owner();
}

float ZarodivaCameraManager::XFacing(const ZarodivaSquare& hs) {
    return hs.Owner().LocalPosition().x + SquareOffsetX;
}

void ZarodivaCameraManager::Describe(Fields& fields) {
    fields.Add("cameraMoveRate", cameraMoveRate).Add("cameraPosXMin", cameraPosXMin).Add("Attenuation", Attenuation);
}

void ZarodivaCameraManager::CameraMove(int tapLayer) {
    // With any other layer the camera neither drags nor glides, and the velocity stays as it was.
    if (tapLayer != Layers::Index("ZarodivaFloor")) {
        return;
    }
    const auto& touch = Runtime::Host().input.CurrentTouch();
    if (!touch || touch->IsReleased()) {
        Glide();
        return;
    }
    if (touch->phase == Platform::TouchPhase::Began) {
        UpgradePanel::Instance().Hide(true);
        // Starting from the touch itself makes the first Drag a move of zero; otherwise the camera
        // would jump by the distance from the previous touch.
        previousPos = touch->position;
    }
    Drag(touch->position);
}

void ZarodivaCameraManager::Drag(Vec2 pointer) {
    SceneObject& camera = CameraObject();
    const Vec3 old = camera.Position();
    currentPos = pointer;
    // The camera goes against the finger so that the ground follows it: 10 pixels to the right at
    // 0.03 move it 0.3 units to the left.
    camera.SetPosition(old - Axis::Right * (currentPos.x - previousPos.x) * cameraMoveRate);
    KeepWithinLimits();
    previousPos = currentPos;
    // The speed is taken after the limits are applied, so pushing against an edge builds up none.
    // A tick of no length would divide by zero and keeps the old speed.
    if (Time::Delta() > 0) {
        velocity = (camera.Position() - old) / Time::Delta();
    }
}

void ZarodivaCameraManager::Glide() {
    SceneObject& camera = CameraObject();
    // The exponent makes the slowing independent of the tick length: two ticks of 0.05 s leave the
    // same 0.75 as one of 0.1 s.
    velocity *= std::pow(Attenuation, Time::Delta() * AttenuationsPerSecond);
    camera.SetPosition(camera.Position() + velocity * Time::Delta());
    if (KeepWithinLimits()) {
        velocity = {};
    }
    const float x = camera.LocalPosition().x;
    const float pull = EdgeStiffness * Time::Delta();
    // Near an edge the camera is drawn back, harder the closer it is. With the limit at 50 and x
    // at 40, room is 10, and a tick of 0.02 s moves it (20 - 10) * 0.1 = 1 unit, to 39.
    if (const float room = CameraPosXmax() - x; room < RightEdgeWidth) {
        SetLocalX(camera, x - (RightEdgeWidth - room) * pull);
    } else if (x - cameraPosXMin < LeftEdgeWidth) {
        SetLocalX(camera, x + (LeftEdgeWidth - (x - cameraPosXMin)) * pull);
    }
}

bool ZarodivaCameraManager::KeepWithinLimits() const {
    const float x = CameraObject().LocalPosition().x;
    const float kept = std::min(std::max(x, cameraPosXMin), CameraPosXmax());
    SetLocalX(CameraObject(), kept);
    return kept != x;
}

void ZarodivaCameraManager::Move(const ZarodivaSquare& hs) const {
    Tween::LocalMoveX(CameraObject(), XFacing(hs), 0);
}

Tween ZarodivaCameraManager::UpgradeZoomIn() const {
    return Zoom(WideFieldOfView, CloseFieldOfView);
}

Tween ZarodivaCameraManager::UpgradeZoomOut() const {
    return Zoom(CloseFieldOfView, WideFieldOfView);
}

float ZarodivaCameraManager::CameraPosXmax() const {
    const int rank = ZarodivaIslandManager::Instance().IslandRank();
    // Rank 2 gives 150; a rank without an entry, such as 0 or 4, gives the first limit, 50.
    return RightLimits[rank >= 1 && rank <= std::ssize(RightLimits) ? rank - 1 : 0];
}

}  // namespace Cordial::Zarodiva
