#include "utility/coins/MyUserDataManager.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(MyUserDataManager);

void MyUserDataManager::Awake() {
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
}

bool MyUserDataManager::IsSecondOpenGame() {
    Init();
    return isSecondOpenGame;
}

void MyUserDataManager::EarnCoin(int count) {
    currentCoinNum.SetValue(SaturatingAdd(CurrentCoinNum(), count));
}

void MyUserDataManager::SpendCoin(int count, bool /*isMainScene*/) {
    currentCoinNum.SetValue(Saturate<int>(std::int64_t{CurrentCoinNum()} - count));
}

}  // namespace Cordial::QuarryUtilities
