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
    isDead = false;
}

void Mouse::OnCollisionEnter(const Collision& collision) {
    if (collision.other.tag != TagName::Bullet || isDead) {
        return;
    }
    GiveUp();
    MyEffector::Instance()->cameraShake->Shake();
    anim->CrossFade("Dead", 0);
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactHeavy);
}

void Mouse::OnCaught() {
    GiveUp();
    anim->speed = KickingPace;
}

void Mouse::GiveUp() {
    isDead = true;
    fieldOfViewSprite->SetEnabled(false);
    // Once a cable is found no plug gives power, so only the bite can end the attempt.
    if (!hasFoundCable) {
        StopAllRoutines();
    }
}

Ray Mouse::Gaze() const {
    return {mouseTransform().Position(), mouseTransform().Forward()};
}

bool Mouse::CanView(Vec3 point) const {
    const Ray gaze = Gaze();
    return AngleBetween(point - gaze.origin, gaze.direction) < ViewAngle;
}

bool Mouse::IsViewPlug(const Plug& plug, Vec3& target) const {
    const MyRope& rope = *plug.rope;
    const Vec3 center = rope.GetCenterPos();
    target = center;
    if (!CanView(center)) {
        return false;
    }
    if (const Vec3 midpoint = Lerp(rope.first->Position(), rope.end->Position(), 0.5f); CanView(midpoint)) {
        target = midpoint;
    }
    const Ray gaze = Gaze();
    const auto hit =
        Physics::Raycast(gaze, glm::distance(gaze.origin, center), Layers::Mask({"Wall", "Food", "Dust", "Ball"}));
    return !hit || glm::distance(gaze.origin, hit->object->Position()) >= glm::distance(gaze.origin, target);
}

void Mouse::OnPlugIn(Plug* plug) {
    if (!plug || isDead) {
        return;
    }
    if (plug->CanViewFromMouse && FindPlug(*plug, [this](Vec3 target) { OnCableFound(target); })) {
        return;
    }
    FindFood([this](SceneObject& food) { OnFoodFound(food); });
}

bool Mouse::FindPlug(Plug& plug, const Action<Vec3>& onFound) {
    if (Vec3 target{}; IsViewPlug(plug, target)) {
        onFound(target);
        return true;
    }
    const AssetRef<StageData> stage = StageGenerator::Instance()->CurrentStage;
    MonobehaviourExtentsions::While(*this, [this, watched = Ref(plug), onFound, stage, start = Time::Now()] {
        if (!watched || stage->IsClear() || Time::Now() - start > WatchSeconds) {
            return false;
        }
        Vec3 target{};
        if (!IsViewPlug(*watched, target)) {
            return true;
        }
        onFound(target);
        watched->OnDisconnected.Invoke();
        return false;
    });
    return false;
}

void Mouse::FindFood(Action<SceneObject&> onFound) {
    MonobehaviourExtentsions::Delay(*this, SniffDelay, [this, onFound = std::move(onFound)] {
        Log::Debug("ray");
        const auto hit = Physics::SphereCast(Gaze(), SniffRadius, SniffRange, foodLayer);
        if (!hit) {
            Log::Debug("dont hit ray");
        } else if (hit->object->tag == TagName::Wall) {
            Log::Debug("hit wall");
        } else {
            onFound(*hit->object);
        }
    });
}

void Mouse::Startle() {
    suprizeAnim->Owner().SetRotation(NoRotation);
    suprizeAnim->CrossFade("suprise", 0);
    fieldOfViewSprite->SetEnabled(false);
}

void Mouse::OnCableFound(Vec3 target) {
    hasFoundCable = true;
    if (!StageGenerator::Instance()->IsLeftBehind(Owner())) {
        Player().IsFoundMouse = true;
    }
    StopAllRoutines();
    Startle();
    MonobehaviourExtentsions::Delay(*this, StartledSeconds,
                                    [this, target] { StartRoutine(GameOverAnimation(target)); });
}

void Mouse::OnFoodFound(SceneObject& food) {
    Startle();
    MonobehaviourExtentsions::Delay(*this, StartledSeconds, [this, meal = Ref(food)] {
        if (meal) {
            StartRoutine(MoveAtPosition(meal->Position(), true, moveSpeed, [this] {
                Squeak();
                eatEff->Play();
            }));
        }
    });
}

Routine Mouse::MoveAtPosition(Vec3 target, bool isOffset, float speed, Action<> callback) {
    // Whatever carried it so far must let go. A mouse of the stage before stays there, to go with it.
    if (SceneObject& stage = MyGameManager::Instance()->Stage->Owner().Child(0); Owner().IsWithin(stage)) {
        Owner().SetParent(&stage);
    }
    const Vec3 start = mouseTransform().Position();
    const Vec3 end = isOffset ? target - NoseLength * Normalized(target - start) : target;
    co_await Scurry(mouseTransform(), anim, end, glm::distance(start, end) / speed);
    ActionExtentions::SafeInvoke(callback);
}

Routine Mouse::GameOverAnimation(Vec3 ropePos) {
    if (const auto* turntable = GetComponentInParent<RotateBaseObject>()) {
        Owner().SetParent(turntable->Owner().Parent());
    }
    co_await MoveAtPosition(ropePos, true, moveSpeed);
    anim->CrossFade("Attack", 0.1f);
    biteEffect->Play();
    Squeak();
    MyEffector::Instance()->cameraShake->Shake();
    co_await Seconds(BiteSeconds);
    if (!StageGenerator::Instance()->IsLeftBehind(Owner())) {
        MyGameManager::Instance()->OnGameOver();
    }
}

void RatAnimator::Describe(Fields& fields) {
    fields.Require("anim", anim);
}

void RatAnimator::SetMoveSpeed(float speed) {
    anim->SetFloat("Speed", speed);
}

Routine Scurry(Ref<SceneObject> mouse, Ref<Animator> anim, Vec3 end, float seconds) {
    const Vec3 start = mouse->Position();
    anim->CrossFade("Walk", 0.5f);
    TransformExtentions::SetRotationY(*mouse, Vector3Extentions::GetAngleXZ(end - start));
    co_await QBUtilities::FloatLerp(seconds, [&](float t) { mouse->SetPosition(Lerp(start, end, t)); });
}

}  // namespace Cordial
