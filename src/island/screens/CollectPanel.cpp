/*
 * Offers all ready payouts together, either plain or doubled after a rewarded video. Both buttons
 * raise IsTapGuard first; a plain collect lowers it in the same call, a video only through
 * OnVideoEnded. LateUpdate refreshes the two amounts and closes the panel once nothing is left to
 * collect. Opening and closing switch the wrapper alone.
 */
#include "island/screens/CollectPanel.h"

#include "engine/assets/Fields.h"
#include "framework/ads/AdManager.h"
#include "island/ZarodivaManager.h"
#include "island/plots/ZarodivaBuilding.h"
#include "island/plots/ZarodivaDataManager.h"
#include "island/screens/HeaderPanel.h"
#include "island/support/Feedback.h"

namespace Cordial::Zarodiva {
namespace {

constexpr int FlyingCoins = 10;
constexpr int FlyingRewardCoins = 20;

}  // namespace

REGISTER_COMPONENT(CollectPanel);

void CollectPanel::Describe(Fields& fields) {
    fields.Require("wrapper", wrapper).Require("tapGuard", tapGuard);
    fields.Require("buttonCollect", buttonCollect).Require("textCollect", textCollect);
    fields.Require("buttonReward", buttonReward).Require("textReward", textReward);
    fields.Require("collectCoinPosition", collectCoinPosition).Require("rewardCoinPosition", rewardCoinPosition);
}

void CollectPanel::AwakeValidly() {
    buttonCollect->onClick.AddListener(*this, [this] { OnTapCollectButton(); });
    buttonReward->onClick.AddListener(*this, [this] { OnTapRewardButton(); });
}

void CollectPanel::Start() {
    // Starts closed; the second call opens the panel only if IsShowable agrees.
    Hide();
    Show(false);
}

void CollectPanel::Update() {
    tapGuard->SetActive(IsTapGuard);
}

// After the buildings' own updates, or the first tick would find nothing ready and close the panel.
void CollectPanel::LateUpdate() {
    UpdateText();
}

void CollectPanel::UpdateText() const {
    const std::int64_t coins = ZarodivaManager::Instance().EarnableCoinCount();
    textCollect->text = std::to_string(coins);
    // Uses the same factor that RewardCoin pays by, and the product stays in 64 bits like the sum.
    textReward->text = std::to_string(ZarodivaBuilding::RewardFactor * coins);
    if (coins == 0) {
        Hide();
    }
}

void CollectPanel::Show(bool force) const {
    if (force || IsShowable()) {
        wrapper->SetActive(true);
    }
}

bool CollectPanel::IsShowable() const {
    // IsGetCoin asks the timers directly, so it can answer in Start, when the buildings may not
    // have set CoinEarnable yet.
    return ZarodivaManager::Instance().BuildingCount() > 1 && ZarodivaDataManager::Instance().IsGetCoin();
}

void CollectPanel::OnTapCollectButton() {
    // Raises the guard and learns whether it was up already, so a second tap does nothing.
    if (std::exchange(IsTapGuard, true)) {
        return;
    }
    ConfirmTap();
    ZarodivaManager::Instance().CollectAll();
    HeaderPanel::Instance().MoveCoin(collectCoinPosition->Position(), FlyingCoins);
    Hide();
    IsTapGuard = false;
}

void CollectPanel::OnTapRewardButton() {
    if (std::exchange(IsTapGuard, true)) {
        return;
    }
    ConfirmTap();
    Hide();
    // Makes one callback for each outcome. The panel may be gone when the video ends, so the
    // reference is tested before use.
    const auto ending = [self = Ref(this)](bool isRewarded) {
        return [self, isRewarded](const auto&) {
            if (self) {
                self->OnVideoEnded(isRewarded);
            }
        };
    };
    RoverAvizuv::Ads::AdManager::Instance().ShowRewardBasedVideoWithKey("ZarodivaCollectAllReward", ending(true),
                                                                        ending(false));
}

void CollectPanel::OnVideoEnded(bool isRewarded) {
    if (isRewarded) {
        ZarodivaManager::Instance().CollectAllReward();
        HeaderPanel::Instance().MoveCoin(rewardCoinPosition->Position(), FlyingRewardCoins);
    } else {
        // Nothing was collected, so the panel comes back if it still has something to offer.
        Show(false);
    }
    // Lowered on both outcomes; left up, it would make both buttons ignore further taps.
    IsTapGuard = false;
}

}  // namespace Cordial::Zarodiva
