/*
 * Lets the player pick a plug up, drag it and drop it, driven by the touch events that Start
 * subscribes to. A touch that hits a plug takes it out of its socket, turns its colliders off and
 * stores it in draggingPlug. While isDraging holds, each touch update moves that plug towards the
 * floor point under the finger, no further from its anchor than the cable allows. The release
 * hands the plug back to physics first and then tries the nearest socket, so PlugIn starts with
 * the colliders on and the body not kinematic.
 */
#include "game/player/PlayerController.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/gimmicks/mice/Mouse.h"
#include "game/loop/UIManager.h"
#include "game/stage/MyRope.h"
#include "game/stage/NoBatteryObject.h"
#include "game/stage/Plug.h"
#include "game/stage/PlugSocket.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/feedback/ParticleManager.h"
#include "utility/input/SwipeGetter.h"
#include "utility/input/TouchGetter.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(PlayerController);

namespace {

// Shared by the cast that looks for a plug and the one that looks for the floor, so a camera
// further than this from either finds nothing.
constexpr float TouchRange = 100;
constexpr float FingerRadius = 1;
constexpr float HeldTilt = 60;
constexpr float DroppedTilt = 90;
constexpr float FollowRate = 10;  ///< Share of the way to the finger that is covered in a second, as a rate.
constexpr float VelocityPerStep = 50;
constexpr float CableStretch = 10;  ///< How far past its cable's length a plug can be dragged.

// Opposite directions turn by opposite angles about the same axis: sideways plugs about z, the
// others about x. A direction outside the four leaves the model unturned.
Quat Tilt(Direction direction, float degrees) {
    switch (direction) {
    case Direction::Left: return Euler(0, 0, degrees);
    case Direction::Right: return Euler(0, 0, -degrees);
    case Direction::Foward: return Euler(-degrees, 0, 0);
    case Direction::Back: return Euler(degrees, 0, 0);
    default: return NoRotation;
    }
}

// Measured from the object at the cable's other end, not from the plug. With a MaxDistance of 20
// the limit is 30: a target 45 away is pulled in to 30, and one 12 away is kept as it is.
Vec3 WithinReach(const Plug& plug, Vec3 target) {
    const SceneObject& anchor = plug.noBatteryObject ? plug.noBatteryObject->Owner() : *plug.rope->first;
    return MoveTowards(anchor.Position(), target, plug.rope->MaxDistance() + CableStretch);
}

bool IsFingerInWindow() {
    return UiSystem::ScreenRect().Contains(Vec2(TouchGetter::GetTouchPositon()));
}

// OnTouchStart and OnTouchEnd have to call this as a pair, or a dropped plug would stay without
// collisions.
void EnableColliders(const Plug& plug, bool enabled) {
    for (const Ref<Collider>& collider : plug.Colliders) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace

void PlayerController::Describe(Fields& fields) {
    fields.Add("offset", offset);
}

void PlayerController::Start() {
    mainCamera = Camera::Main();
    SwipeGetter& input = *SwipeGetter::Instance();
    input.onTouchStart.AddListener(*this, [this](Vec2) { OnTouchStart(); });
    input.onTouching.AddListener(*this, [this](Vec2) { OnTouching(); });
    input.onTouchEnd.AddListener(*this, [this](Vec2) { OnTouchEnd(); });
    // Without a UIManager nobody reports a resize, so isLeftOutside stays false and dragging works
    // as usual.
    if (const Ref<UIManager> ui = UIManager::Existing()) {
        ui->canvasResized.AddListener(*this, [this] { OnWindowResized(); });
    }
}

void PlayerController::OnWindowResized() {
    isLeftOutside = isDraging && !IsFingerInWindow();
}

// Undoes the offset that OnTouching adds to the floor point, with the floor taken at height 0.
// With the default offset, a place of (3, 1.5, 5) gives a finger at (3, 0, 3).
Vec3 PlayerController::FingerFor(Vec3 place) const {
    const Vec3 finger = place - offset;
    return {finger.x, 0, finger.z};
}

Ray PlayerController::FingerRay() const {
    return mainCamera->ScreenPointToRay(TouchGetter::GetTouchPositon());
}

void PlayerController::OnTouchStart() {
    isLeftOutside = false;
    // A sphere instead of a thin ray, so a touch that just misses a plug still picks it up.
    const auto hit = Physics::SphereCast(FingerRay(), FingerRadius, TouchRange, Layers::Mask({"Plug"}));
    Plug* plug = hit ? hit->object->GetComponent<Plug>() : nullptr;
    if (!plug) {
        return;
    }
    // While UnPlug runs, isDraging is already true but draggingPlug still names the plug picked up
    // before.
    isDraging = true;
    if (plug->ConnectingSocket) {
        plug->ConnectingSocket->UnPlug();
    }
    draggingPlug = plug;
    EnableColliders(*plug, false);
}

void PlayerController::OnTouching() {
    // draggingPlug outlasts the drag, so it can't tell alone whether a plug is held; isDraging has
    // to be tested too.
    if (!isDraging || !draggingPlug) {
        return;
    }
    // This can clear the flag but not set it: once the finger has been back in the window, the
    // plug follows again until another resize.
    isLeftOutside = isLeftOutside && !IsFingerInWindow();
    const auto floor = Physics::Raycast(FingerRay(), TouchRange, Layers::Mask({"Floor"}));
    if (!floor) {
        return;
    }
    Plug& plug = *draggingPlug;
    const float share = Time::Delta() * FollowRate;
    // The object itself is kept upright and the tilt goes to the model alone, so turns from
    // physics don't add up with it.
    plug.Owner().SetRotation(NoRotation);
    plug.Model().SetLocalRotation(Lerp(plug.Model().LocalRotation(), Tilt(plug.direction, HeldTilt), share));

    const Vec3 position = plug.Owner().Position();
    // With a frame of 1/60 s the share is 1/6, so a plug 3 units from its target moves 0.5. While
    // the finger is outside, next equals position, which gives a velocity of 0 and holds the plug
    // still.
    const Vec3 next = isLeftOutside ? position : Lerp(position, WithinReach(plug, floor->point + offset), share);
    if (plug.Body->IsKinematic()) {
        plug.Body->SlideTo(next);
    } else {
        // A body under physics is steered by velocity instead of being placed: the step of 0.5
        // above becomes a speed of 25.
        plug.Body->SetVelocity((next - position) * VelocityPerStep);
    }
}

void PlayerController::OnTouchEnd() {
    isLeftOutside = false;
    // The flag is cleared even if the plug is gone by now, so a lost plug doesn't leave a drag
    // open.
    if (!std::exchange(isDraging, false) || !draggingPlug) {
        return;
    }
    Plug& plug = *draggingPlug;
    plug.Body->SetKinematic(false);
    plug.Owner().SetRotation(NoRotation);
    plug.Model().SetLocalRotation(Tilt(plug.direction, DroppedTilt));
    EnableColliders(plug, true);

    PlugSocket* socket = plug.GetNearSocket();
    // GetNearSocket may find none, so the pointer is tested before the other two checks use it. A
    // plug that fails any of them stays where it was dropped.
    if (socket && socket->CanPlugIn(&plug) && !plug.IsOverlapPlug(socket)) {
        PlugIn(plug, *socket);
    }
}

// Listeners of OnPlugIn run before the socket has the plug. If a mouse is hunting, the plug still
// goes in, but it is reported as disconnected and the effect and the vibration are left out.
void PlayerController::PlugIn(Plug& plug, PlugSocket& socket) {
    OnPlugIn.Invoke(plug);
    socket.PlugIn(&plug);
    if (IsFoundMouse()) {
        plug.OnDisconnected.Invoke();
        return;
    }
    ParticleManager::Instance()->PlayOneShot("FitEff", socket.Owner().Position() + Axis::Up);
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactLight);
}

bool PlayerController::IsFoundMouse() {
    // Needs a current stage. The cast gives null for props that are not mice, so they are passed
    // over.
    return std::ranges::any_of(StageGenerator::Instance()->CurrentStage->OtherObjects, [](const StageObject* prop) {
        const auto* mouse = dynamic_cast<const Mouse*>(prop);
        return mouse && mouse->State() == MouseState::Hunting;
    });
}

}  // namespace Cordial
