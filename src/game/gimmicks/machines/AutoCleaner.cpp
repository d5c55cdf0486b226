/*
 * Drives a robot vacuum from its first power until it crashes, is caught or goes out of view.
 * Drive moves the model frame by frame; OnCollided listens to the model's collisions, stops the
 * drive and starts Lurch for the impact. Leaving the view, or hitting a wall or a moving object,
 * ends the game only if the stage's flag for that case is set.
 */
#include "game/gimmicks/machines/AutoCleaner.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/gimmicks/air/DustCleaner.h"
#include "game/gimmicks/machines/ArmMachine.h"
#include "game/loop/MyGameManager.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "utility/core/TagName.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/feedback/ParticleManager.h"
#include "utility/math/TransformExtentions.h"
#include "utility/rendering/IsRendered.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(AutoCleaner);

namespace {

constexpr float GameOverDelay = 0.25f;
constexpr std::array HarmlessTags{TagName::SocketBody, TagName::PlugSocket, TagName::Plug,
                                  TagName::PlugBody,   TagName::Player,     TagName::Floor};

const StageData& CurrentStage() {
    return *StageGenerator::Instance()->CurrentStage;
}

}  // namespace

void AutoCleaner::Describe(Fields& fields) {
    Machine::Describe(fields);
    fields.Require("cleanerModel", cleanerModel).Add("speed", speed).Add("repulsionPower", repulsionPower);
    fields.Require("rumbaEff", rumbaEff);
}

void AutoCleaner::Awake() {
    isRendererd = cleanerModel->GetComponent<IsRendered>();
}

void AutoCleaner::Start() {
    // isMoved may already be true here, if power came before Start.
    cleanerModel->SetEnabled(isMoved);
    cleanerModel->OnCollided.AddListener(*this, [this](const Collision& collision) { OnCollided(collision); });
}

bool AutoCleaner::IsRendererd() const {
    // Without an IsRendered component it counts as seen, and Drive then never ends by leaving the
    // view.
    return !isRendererd || isRendererd->WasRendered;
}

void AutoCleaner::OnConnected() {
    if (std::exchange(isMoved, true)) {
        return;
    }
    rumbaEff->Play();
    cleanerModel->SetEnabled(true);
    StartRoutine(Drive());
}

void AutoCleaner::Halt() {
    StopAllRoutines();
    rumbaEff->Stop();
}

Routine AutoCleaner::Drive() {
    // With a plug that starts in a socket, the camera has not seen it yet.
    if (!IsRendererd()) {
        // Without this wait the loop below would end at once, and the vacuum would vanish before
        // it was ever seen.
        co_await Until([this] { return IsRendererd(); });
    }
    while (IsRendererd()) {
        TransformExtentions::TranslateZ(cleanerModel->Owner(), -speed);
        co_await NextFrame();
    }
    cleanerModel->Owner().SetActive(false);
    if (CurrentStage().IsRumbaFailuerEndMove) {
        MyGameManager::Instance()->OnGameOver(*this);
    }
}

bool AutoCleaner::Ignores(const SceneObject& other) const {
    // Once a crash has ended the game, further contacts do nothing. An arm is ignored because
    // ArmMachine deals with the catch itself.
    return isGameOver || std::ranges::count(HarmlessTags, other.tag) > 0 || other.GetComponentInParent<ArmMachine>();
}

void AutoCleaner::OnCollided(const Collision& collision) {
    const SceneObject& other = collision.other;
    if (Ignores(other)) {
        return;
    }
    // Has to come before Lurch is started, since it stops all routines of this component.
    Halt();
    ParticleManager::Instance()->PlayOneShot("ClashRumbaEff", collision.point);
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactHeavy);
    // A kinematic body does not answer to forces, so this must precede the push in Lurch.
    cleanerModel->Body->SetKinematic(false);
    const Vec3 toOther = other.Position() - cleanerModel->Owner().Position();
    // The height is dropped to keep the push level: an offset of (3, 1, 4) gives (0.6, 0, 0.8),
    // and with a power of 20 a change in velocity of (12, 0, 16).
    StartRoutine(Lurch(Normalized(Vec3(toOther.x, 0, toOther.z))));

    if ((other.tag == TagName::Wall || other.tag == TagName::MovementObj) && CurrentStage().IsRumbaFailureHitWall) {
        isGameOver = true;
        MonobehaviourExtentsions::Delay(*this, GameOverDelay, [this] { MyGameManager::Instance()->OnGameOver(*this); });
    }
}

Routine AutoCleaner::Lurch(Vec3 direction) {
    co_await NextFrame();
    // A vacuum that is struck before its first power gets no push.
    if (isMoved) {
        cleanerModel->Body->AddForce(direction * repulsionPower, ForceMode::VelocityChange);
    }
}

}  // namespace Cordial
