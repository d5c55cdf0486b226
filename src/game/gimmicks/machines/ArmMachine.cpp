/*
 * Reaches out an arm, catches what it touches and draws it back. OnConnected starts Reach, which
 * runs the stretch as a routine of its own and waits until that ends or a contact sets isHit; then
 * EndStretchArm pulls back and Release puts the catch under the current stage. The routines move
 * the arm only through currentAnimRate and degree, which Update turns into the pose. The physics
 * callbacks and the routines share isAnimating, isHit and holdObj.
 */
#include "game/gimmicks/machines/ArmMachine.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "game/gimmicks/appliances/Toaster.h"
#include "game/gimmicks/machines/AutoCleaner.h"
#include "game/gimmicks/machines/MagnetBlock.h"
#include "game/gimmicks/mice/WalkMouse.h"
#include "game/gimmicks/treasure/TreasureBox.h"
#include "game/stage/StageGenerator.h"
#include "utility/core/TagName.h"
#include "utility/easing/Easing.h"
#include "utility/feedback/AudioManager.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(ArmMachine);

namespace {

constexpr float ClawSeconds = 0.3f;
constexpr float PauseSeconds = 0.25f;
constexpr float RetractSpeedup = 1.2f;
constexpr float ContactVolume = 0.4f;
constexpr float GrabPitch = 1.3f;
constexpr Vec3 HeldMousePosition{-1.42f, 0, 1.05f};
constexpr Vec3 HeldMouseAngles{37.05f, 90, -4.31f};
constexpr Vec3 HeldVacuumPosition{0, 0, 2.64f};

/// Its component of just that type, and of none derived from it.
template <class T>
T* Exactly(const SceneObject& object) {
    T* found = object.GetComponent<T>();
    return found && found->Type().info == typeid(T) ? found : nullptr;
}

}  // namespace

void ArmMachine::Describe(Fields& fields) {
    Machine::Describe(fields);
    fields.Require("arms", arms).Require("anim", anim).Add("speed", speed).Add("max", max);
    fields.Add("minDegree", minDegree).Add("maxDegree", maxDegree);
}

void ArmMachine::Init() {
    Machine::Init();
    currentAnimRate = 0;
    degree = maxDegree;
    anim->CrossFade("Start", 0);
}

void ArmMachine::Update() {
    // The clip's time is written every frame, and the claws get mirrored angles: a degree of 40
    // gives -40 and 40.
    anim->SetNormalizedTime(currentAnimRate);
    arms[0]->SetLocalEulerAngles({0, -degree, 0});
    arms[1]->SetLocalEulerAngles({0, degree, 0});
}

void ArmMachine::OnConnected() {
    if (isHoldMouse) {
        return;
    }
    // Power that comes back in mid-reach starts over. The old routines must go first, since they
    // would write the same fields as the new ones. currentAnimRate is not reset, so the arm
    // stretches on from where it is.
    StopAllRoutines();
    Release();
    isHit = false;
    isAnimating = true;
    StartRoutine(Reach());
}

Routine ArmMachine::Reach() {
    const RoutineHandle stretch = StartRoutine(StartStretchArm({}));
    co_await Until([&] { return isHit || !stretch.IsRunning(); });
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactLight);
    // Keeps currentAnimRate at the point of contact, from which EndStretchArm then draws back.
    stretch.Stop();
    // From here on the physics callbacks ignore contacts, so nothing is caught on the way back.
    isAnimating = false;
    co_await EndStretchArm();
}

Routine ArmMachine::StartStretchArm(Action<> callback) {
    AudioManager::Instance()->PlayOneShot("Spring", 0.1f, 1);
    const float from = currentAnimRate;
    // The time fits the distance left: with the default speed it is 0.7 / 7 = 0.1 s from 0, and
    // half of that from 0.35.
    co_await QBUtilities::FloatLerp(std::abs(max - from) / speed,
                                    [this, from](float t) { currentAnimRate = Lerp(from, max, Easing::OutQuad(t)); });
    if (isHit) {
        co_return;
    }
    // isAnimating is still set while the claws close, so a thing that they meet now is caught too.
    co_await TurnClaws(maxDegree, minDegree);
    if (callback) {
        callback();
    }
}

Routine ArmMachine::EndStretchArm() {
    co_await Seconds(PauseSeconds);
    const float from = currentAnimRate;
    co_await QBUtilities::FloatLerp(std::abs(from) / (speed * RetractSpeedup),
                                    [this, from](float t) { currentAnimRate = Lerp(from, 0.0f, t); });
    // Only an empty reach opens the claws again here; after a contact they keep their angle.
    if (!isHit) {
        co_await TurnClaws(minDegree, maxDegree);
    }
    Release();
}

Routine ArmMachine::TurnClaws(float from, float to) {
    return QBUtilities::FloatLerp(ClawSeconds, [this, from, to](float t) { degree = Lerp(from, to, t); });
}

void ArmMachine::Hold(SceneObject& held, SceneObject& carried) {
    holdObj = held;
    // Ends the wait in Reach, which then stops the stretch.
    isHit = true;
    carried.SetParent(arms[0]->Parent());
}

void ArmMachine::HoldMouse(WalkMouse& mouse) {
    SceneObject& whole = mouse.Owner();
    Hold(whole, whole);
    // Position and angles are relative to the new parent, so they are set after Hold.
    whole.SetLocalPosition(HeldMousePosition);
    whole.SetLocalEulerAngles(HeldMouseAngles);
    // Its body walks apart from the rest, and may be anywhere on its way.
    mouse.mouseTransform().SetPosition(whole.Parent()->ToWorld({0, 0, HeldMousePosition.z}));
    mouse.mouseTransform().SetLocalRotation(NoRotation);
    mouse.OnCaught();
    degree = 0;
    isHoldMouse = true;
    AudioManager::Instance()->PlayOneShot("MouseSqueak", ContactVolume, 1);
}

void ArmMachine::Release() {
    // A stage that was cleared stands on during the pan, and must hand nothing over to the next one.
    SceneObject& stage = StageGenerator::Instance()->CurrentStageParent();
    if (holdObj && Owner().IsWithin(stage)) {
        holdObj->SetParent(&stage);
    }
    holdObj = nullptr;
}

void ArmMachine::OnTriggerEnter(Collider& other) {
    // The parent of the collider's object is what gets identified and caught. A collider without a
    // parent is ignored, even one that is tagged as a wall.
    SceneObject* thing = other.Owner().Parent();
    if (!isAnimating || !thing || holdObj) {
        return;
    }
    if (Exactly<Toaster>(*thing) || Exactly<TreasureBox>(*thing) || Exactly<MagnetBlock>(*thing)) {
        Hold(*thing, *thing);
        AudioManager::Instance()->PlayOneShot("Grab1", ContactVolume, GrabPitch);
    } else if (auto* mouse = Exactly<WalkMouse>(*thing)) {
        HoldMouse(*mouse);
    } else if (other.Owner().tag == TagName::Wall) {
        // The arm turns back with holdObj still empty.
        isHit = true;
        AudioManager::Instance()->PlayOneShot("MetalHit", ContactVolume, 1);
    }
}

void ArmMachine::OnCollisionEnter(const Collision& collision) {
    SceneObject* thing = collision.other.Parent();
    if (AutoCleaner* vacuum = isAnimating && thing ? Exactly<AutoCleaner>(*thing) : nullptr) {
        // Stops the vacuum's Drive, which would otherwise go on moving it while it is held.
        vacuum->Halt();
        Hold(*thing, collision.other);
        collision.other.SetLocalPosition(HeldVacuumPosition);
        AudioManager::Instance()->PlayOneShot("Grab1", ContactVolume, GrabPitch);
    }
}

}  // namespace Cordial
