#pragma once

#include "utility/core/RegisterParameter.h"
#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial::QuarryUtilities {

/// The coin balance and the first-run flags, which the puzzle and the island share.
class MyUserDataManager : public SingletonMonobehaviour<MyUserDataManager> {
public:
    void Awake() override;

    void Init();

    int CurrentCoinNum() const { return currentCoinNum.GetValue(); }
    bool IsEarnedRewardSkin() const { return isEarnedRewadSkin.GetValue(); }
    bool IsSecondOpenGame();

    void EarnCoin(int count);
    /// The caller decides whether the player can pay.
    void SpendCoin(int count, bool isMainScene);
    void OnRewardSkinGet() { isEarnedRewadSkin.SetValue(true); }

private:
    RegisterIntParameter currentCoinNum{"CoinNum", 0};
    RegisterBoolParameter isEarnedRewadSkin{"IsEarnedRewardSkin", false};
    bool isSecondOpenGame = false;
    bool isInitialized = false;
};

}  // namespace Cordial::QuarryUtilities
