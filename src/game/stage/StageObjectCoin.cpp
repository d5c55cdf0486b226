/*
 * Pays the player when something with a fitting tag touches the coin. Both contact callbacks only
 * check the tag, and GetCoin then hides the coin, plays the effects and adds to the balance.
 */
#include "game/stage/StageObjectCoin.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/core/TagName.h"
#include "utility/feedback/AudioManager.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/feedback/ParticleManager.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(StageObjectCoin);

namespace {

constexpr int Worth = 10;

}  // namespace

void StageObjectCoin::Describe(Fields& fields) {
    fields.Add("model", model);
}

void StageObjectCoin::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == TagName::MovementObj || other.Owner().tag == TagName::Bullet) {
        GetCoin();
    }
}

void StageObjectCoin::OnCollisionEnter(const Collision& collision) {
    // In a solid contact only a moving machine takes the coin. A bullet takes it through the
    // trigger alone.
    if (collision.other.tag == TagName::MovementObj) {
        GetCoin();
    }
}

// Each call pays 10 coins without looking at IsGet, so it is meant to be called once for a coin.
void StageObjectCoin::GetCoin() {
    Owner().SetActive(false);
    for (const char* effect : {"CoinGetEff", "ef_coin_get_single"}) {
        ParticleManager::Instance()->PlayOneShot(effect, Owner().Position());
    }
    MyUserDataManager::Instance()->EarnCoin(Worth);
    AudioManager::Instance()->PlayOneShot("Coin", 0.35f, 1);
    IsGet = true;
    MyVibrationManager::Instance().Vibrate(VibrationType::SelectionChange);
}

}  // namespace Cordial
