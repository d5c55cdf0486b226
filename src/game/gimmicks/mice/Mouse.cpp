/*
 * Takes a mouse from a plug-in to a bite, a meal or its death. A plug-in starts a search for the
 * cable and, if that doesn't succeed at once, a sniff for food, each as its own routine. The state
 * guards the ways in: seeing a cable makes it Hunting and leads to game over, while a shot or a
 * catch makes it Dead only if it was still Watching. Runs go through MoveAtPosition to Scurry,
 * which the guarded socket uses as well.
 */
#include "game/gimmicks/mice/Mouse.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/camera/MyEffector.h"
#include "game/gimmicks/effects/BaseEffect.h"
#include "game/gimmicks/machines/RotateBaseObject.h"
#include "game/loop/MyGameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFacade.h"
#include "game/stage/MyRope.h"
#include "game/stage/Plug.h"
#include "game/stage/StageData.h"
#include "game/stage/StageFacade.h"
#include "game/stage/StageGenerator.h"
#include "platform/Log.h"
#include "utility/core/TagName.h"
#include "utility/feedback/AudioManager.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/math/TransformExtentions.h"
#include "utility/math/VectorUtil.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(Mouse);
REGISTER_COMPONENT(RatAnimator);

namespace {

constexpr float ViewAngle = 45;  ///< To either side.
constexpr float WatchSeconds = 10;
constexpr float StartledSeconds = 0.6f;
constexpr float BiteSeconds = 0.1f;
constexpr float NoseLength = 2;
constexpr float KickingPace = 5;
constexpr float SniffDelay = 1;
constexpr float SniffRadius = 3;
constexpr float SniffRange = 100;

PlayerController& Player() {
    return *MyGameManager::Instance()->Player->Controller;
}

void Squeak() {
    AudioManager::Instance()->PlayOneShot("Mouse", 0.1f, 1);
}

}  // namespace

void Mouse::Describe(Fields& fields) {
    fields.Require("anim", anim).Require("suprizeAnim", suprizeAnim).Add("foodLayer", foodLayer);
    fields.Add("moveSpeed", moveSpeed).Require("fieldOfViewSprite", fieldOfViewSprite);
    fields.Require("eatEff", eatEff).Require("biteEffect", biteEffect);
}

void Mouse::OnStageStart() {
    Player().OnPlugIn.AddListener(*this, [this](Plug& plug) { OnPlugIn(&plug); });
    state = MouseState::Watching;
}

void Mouse::OnCollisionEnter(const Collision& collision) {
    if (collision.other.tag != TagName::Bullet || state != MouseState::Watching) {
        return;
    }
    Die();
    MyEffector::Instance()->cameraShake->Shake();
    anim->CrossFade("Dead", 0);
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactHeavy);
}

void Mouse::OnCaught() {
    Die();
    anim->speed = KickingPace;
}

void Mouse::Die() {
    // Once a cable is found no plug gives power, so only the bite can end the attempt.
    if (state == MouseState::Watching) {
        state = MouseState::Dead;
        fieldOfViewSprite->SetEnabled(false);
        // Ends any search or sniff in progress, so that nothing startles or moves it after death.
        StopAllRoutines();
    }
}

Ray Mouse::Gaze() const {
    return {mouseTransform().Position(), mouseTransform().Forward()};
}

bool Mouse::CanView(Vec3 point) const {
    const Ray gaze = Gaze();
    // With the gaze along z, a point 1 aside and 2 ahead lies at about 27 degrees and is seen; 2
    // aside and 1 ahead is about 63 and is not.
    return AngleBetween(point - gaze.origin, gaze.direction) < ViewAngle;
}

// The rope's centre decides whether the cable is in the cone at all. `target` is written even when
// the answer is no, so it means something only after a true result.
bool Mouse::IsViewPlug(const Plug& plug, Vec3& target) const {
    const MyRope& rope = *plug.rope;
    const Vec3 center = rope.GetCenterPos();
    target = center;
    if (!CanView(center)) {
        return false;
    }
    // The point halfway between the rope's ends is the preferred place to bite, but it is taken
    // only if it is in view itself.
    if (const Vec3 midpoint = Lerp(rope.first->Position(), rope.end->Position(), 0.5f); CanView(midpoint)) {
        target = midpoint;
    }
    const Ray gaze = Gaze();
    const auto hit =
        Physics::Raycast(gaze, glm::distance(gaze.origin, center), Layers::Mask({"Wall", "Food", "Dust", "Ball"}));
    // What counts is the position of the object hit, not the spot where the ray meets it. With the
    // target 8 away, an object placed at 5 hides the cable and one placed at 9 does not.
    return !hit || glm::distance(gaze.origin, hit->object->Position()) >= glm::distance(gaze.origin, target);
}

void Mouse::OnPlugIn(Plug* plug) {
    if (!plug || state != MouseState::Watching) {
        return;
    }
    // A plug that mice can't see starts no search, but it still sets off the sniff.
    if (plug->CanViewFromMouse) {
        // Search runs up to its first wait before this returns, so a cable seen at once has
        // already changed the state that is tested next.
        StartRoutine(Search(plug));
    }
    // One that saw the cable at once has no mind for food.
    if (state == MouseState::Watching) {
        StartRoutine(Sniff());
    }
}

// Holds the plug through a Ref because the search spans many frames, in which the plug may go
// away.
Routine Mouse::Search(Ref<Plug> plug) {
    Vec3 target{};
    const bool isSeenAtOnce = IsViewPlug(*plug, target);
    if (!isSeenAtOnce) {
        // Taken once, so that the search keeps asking the stage it began on whether that is clear.
        const AssetRef<StageData> stage = StageGenerator::Instance()->CurrentStage;
        const float start = Time::Now();
        do {
            co_await NextFrame();
            // The plug is tested first, since IsViewPlug would follow the reference right after.
            if (!plug || stage->IsClear() || Time::Now() - start > WatchSeconds) {
                co_return;
            }
        } while (!IsViewPlug(*plug, target));
    }

    // Set before any wait, so that plug-ins and bullets arriving during the startle are already
    // ignored.
    state = MouseState::Hunting;
    // A sniff or a search for another plug would move the mouse at the same time. This routine has
    // to live on to deliver the bite.
    StopOtherRoutines();
    Startle();
    if (!isSeenAtOnce) {
        plug->OnDisconnected.Invoke();  // A plug seen as it goes in gives no power in the first place.
    }
    co_await Seconds(StartledSeconds);

    // Steps off the turntable first, or its swing would carry the mouse along during the run.
    if (const auto* turntable = GetComponentInParent<RotateBaseObject>()) {
        Owner().SetParent(turntable->Owner().Parent());
    }
    // The target stays where it was when the cable was seen. From 5 units away it runs 3, which
    // takes 1 second at speed 3, so the game ends about 1.7 seconds after the sighting.
    co_await MoveAtPosition(target, true, moveSpeed);

    anim->CrossFade("Attack", 0.1f);
    biteEffect->Play();
    Squeak();
    MyEffector::Instance()->cameraShake->Shake();
    co_await Seconds(BiteSeconds);
    MyGameManager::Instance()->OnGameOver(*this);
}

// The state stays Watching throughout, so a search still running can find the cable and cut the
// meal short.
Routine Mouse::Sniff() {
    co_await Seconds(SniffDelay);
    Log::Debug("ray");
    // Only the first hit counts, so a wall in the mask hides the food behind it.
    const auto hit = Physics::SphereCast(Gaze(), SniffRadius, SniffRange, foodLayer);
    if (!hit) {
        Log::Debug("dont hit ray");
        co_return;
    }
    if (hit->object->tag == TagName::Wall) {
        Log::Debug("hit wall");
        co_return;
    }
    // Kept as a Ref so that it can be tested after the startle, when the food may be gone.
    const Ref<SceneObject> meal = *hit->object;
    Startle();
    co_await Seconds(StartledSeconds);
    if (meal) {
        co_await MoveAtPosition(meal->Position(), true, moveSpeed);
        Squeak();
        eatEff->Play();
    }
}

void Mouse::Startle() {
    suprizeAnim->Owner().SetRotation(NoRotation);
    suprizeAnim->CrossFade("suprise", 0);
    fieldOfViewSprite->SetEnabled(false);
}

Routine Mouse::MoveAtPosition(Vec3 target, bool isOffset, float speed) {
    // Whatever carried it so far must let go. A mouse of the stage before stays there, to go with it.
    if (SceneObject& stage = MyGameManager::Instance()->Stage->Owner().Child(0); Owner().IsWithin(stage)) {
        Owner().SetParent(&stage);
    }
    const Vec3 start = mouseTransform().Position();
    // The time is reckoned from the shortened way, so the pace holds: a target 10 away means a run
    // of 8.
    const Vec3 end = isOffset ? target - NoseLength * Normalized(target - start) : target;
    co_await Scurry(mouseTransform(), anim, end, glm::distance(start, end) / speed);
}

void RatAnimator::Describe(Fields& fields) {
    fields.Require("anim", anim);
}

void RatAnimator::SetMoveSpeed(float speed) {
    anim->SetFloat("Speed", speed);
}

// Takes its references by value, because a coroutine outlives the call that starts it and would be
// left with dangling ones.
Routine Scurry(Ref<SceneObject> mouse, Ref<Animator> anim, Vec3 end, float seconds) {
    const Vec3 start = mouse->Position();
    anim->CrossFade("Walk", 0.5f);
    // Turns about y only, so a target higher or lower doesn't tilt the mouse.
    TransformExtentions::SetRotationY(*mouse, Vector3Extentions::GetAngleXZ(end - start));
    co_await QBUtilities::FloatLerp(seconds, [&](float t) { mouse->SetPosition(Lerp(start, end, t)); });
}

}  // namespace Cordial
