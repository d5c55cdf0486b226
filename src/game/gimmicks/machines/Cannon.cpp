/*
 * Fires a ball from a template on each connection, with its animation, sound and muzzle flash, and
 * bursts a ball on its first hit against a moving object. The two classes share no state: Cannon
 * launches the ball, and BaseBullet handles the collisions.
 */
#include "game/gimmicks/machines/Cannon.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "utility/core/TagName.h"
#include "utility/feedback/AudioManager.h"
#include "utility/feedback/ParticleManager.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(Cannon);
REGISTER_COMPONENT(BaseBullet);

namespace {

constexpr float FlashDistance = 0.5f;

}  // namespace

void Cannon::Describe(Fields& fields) {
    Machine::Describe(fields);
    fields.Require("bulletPrefab", bulletPrefab).Require("nozzle", nozzle).Add("power", power);
    fields.Require("cannonAnimator", cannonAnimator);
}

void Cannon::OnConnected() {
    auto& bullet = Instantiate<RigidBody>(*bulletPrefab, {.parent = &Owner()});
    bullet.Owner().SetActive(true);
    // VelocityChange leaves mass out of account, so heavy and light balls gain the same speed, 10
    // by default.
    bullet.AddForce(nozzle->Forward() * power, ForceMode::VelocityChange);
    cannonAnimator->CrossFade("Shot", 0);
    AudioManager::Instance()->PlayOneShot("Cannon", 0.2f, 1);
    ParticleManager::Instance()->PlayOneShot("RocketMuzzleFire",
                                             nozzle->Position() + nozzle->Forward() * FlashDistance);
}

void BaseBullet::OnCollisionEnter(const Collision& collision) {
    // The tag is tested first, so a hit on a wall does not use up the one burst.
    if (collision.other.tag == TagName::MovementObj && std::exchange(isFirstTouch, false)) {
        ParticleManager::Instance()->PlayOneShot("SpikyExplosionFire", Owner().Position());
    }
}

}  // namespace Cordial
