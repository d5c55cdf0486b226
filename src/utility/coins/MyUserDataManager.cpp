/*
 * Keeps the balance and, in bankedCoinNum, the share of it that is credited but not yet shown.
 * Changes of the balance go out through the event of currentCoinNum, and CoinPresenter answers by
 * asking CoinNumToShow, so the order in which these numbers change decides what the player sees.
 */
#include "utility/coins/MyUserDataManager.h"

#include "engine/assets/Fields.h"

#include <algorithm>

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(MyUserDataManager);

void MyUserDataManager::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Add("coinPresenter", coinPresenter);
}

void MyUserDataManager::Awake() {
    // Claims the singleton slot first, because CoinPresenter::Init asks for Instance().
    SingletonMonobehaviour::Awake();
    Init();
}

void MyUserDataManager::Init() {
    if (std::exchange(isInitialized, true)) {
        return;
    }
    RegisterBoolParameter isFirstOpenGame("IsFirstOpenGame", true);
    isSecondOpenGame = !isFirstOpenGame.GetValue();
    isFirstOpenGame.SetValue(false);
    if (coinPresenter) {
        coinPresenter->Init();
    }
}

void MyUserDataManager::InitOnBackedMain(CoinPresenter& presenter) {
    coinPresenter = presenter;
    presenter.Init();
}

bool MyUserDataManager::IsSecondOpenGame() {
    Init();
    return isSecondOpenGame;
}

int MyUserDataManager::CoinNumToShow() const {
    return Saturate<int>(std::int64_t{CurrentCoinNum()} - bankedCoinNum);
}

void MyUserDataManager::EarnCoin(int count) {
    currentCoinNum.SetValue(SaturatingAdd(CurrentCoinNum(), count));
}

void MyUserDataManager::BankCoin(int count) {
    // Raised before the credit, whose event makes the counters read both numbers: banking 20 on
    // 100 shows 120 - 20 = 100, where the other order would flash 120.
    bankedCoinNum = SaturatingAdd(bankedCoinNum, count);
    EarnCoin(count);
}

void MyUserDataManager::HoldBackEarnedCoin(int count) {
    // The balance stays as it is and raises no event, hence the call to FollowBalance. The inner
    // max keeps the upper bound of the clamp from falling below the lower.
    bankedCoinNum = std::clamp(SaturatingAdd(bankedCoinNum, count), 0, std::max(CurrentCoinNum(), 0));
    if (coinPresenter) {
        coinPresenter->FollowBalance();
    }
}

// Both count up from what the counters show, which leaves out the coins banked for another presentation.
void MyUserDataManager::PresentCoin(int count, Action<> callback) {
    PresentCoinAnimation(count, CoinNumToShow(), std::move(callback));
    EarnCoin(count);
}

void MyUserDataManager::PresentCoinAnimation(int count, int startCoinNum, Action<> callback) {
    coinPresenter->PresentCoin(count, coinPresenter->Owner().Position(), startCoinNum, std::move(callback));
}

void MyUserDataManager::PresentEarnedCoin(int count, Action<> callback) {
    // With nothing banked, as for coins banked by an earlier launch, it counts up to the balance.
    const int start = bankedCoinNum > 0 ? CoinNumToShow() : std::max(CurrentCoinNum() - count, 0);
    // Lowered only after start is taken. With a balance of 150 and 50 banked, presenting 20 counts
    // from 100 to 120 and leaves 30 banked.
    bankedCoinNum = std::max(bankedCoinNum - count, 0);
    PresentCoinAnimation(count, start, std::move(callback));
}

void MyUserDataManager::SpendCoin(int count, bool isMainScene) {
    constexpr float CountDownSeconds = 1;
    const int remaining = Saturate<int>(std::int64_t{CurrentCoinNum()} - count);
    if (isMainScene && coinPresenter) {
        coinPresenter->CountUpText(CurrentCoinNum(), remaining, CountDownSeconds, false);
    }
    currentCoinNum.SetValue(remaining);
}

}  // namespace Cordial::QuarryUtilities
