#pragma once

#include "utility/coins/CoinPresenter.h"
#include "utility/core/RegisterParameter.h"
#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial::QuarryUtilities {

/// The coin balance and the first-run flags, which the puzzle and the island share.
class MyUserDataManager : public SingletonMonobehaviour<MyUserDataManager> {
public:
    static constexpr const char* CoinKey = "CoinNum";

    void Describe(Fields& fields) override;
    void Awake() override;

    void Init();
    /// Takes the coin counter of a main scene that has just been loaded.
    void InitOnBackedMain(CoinPresenter& presenter);

    int CurrentCoinNum() const { return currentCoinNum.GetValue(); }
    /// What the counters show: the balance, less what is banked for a presentation still to come.
    int CoinNumToShow() const;
    /// Raised with the balance after every change, for the counters to follow.
    MyUnityEvent<int>& OnCoinNumChanged() { return currentCoinNum.OnValueChanged; }
    bool IsEarnedRewardSkin() const { return isEarnedRewadSkin.GetValue(); }
    bool IsSecondOpenGame();

    void EarnCoin(int count);
    /// Credits at once, for a prize that must survive the game being closed on its screen; the counters wait for
    /// PresentEarnedCoin to fly the coins in.
    void BankCoin(int count);
    /// Credits at once; the callback comes when the coins have flown into the counter.
    void PresentCoin(int count, Action<> callback = {});
    /// Credits nothing.
    void PresentCoinAnimation(int count, int startCoinNum, Action<> callback = {});
    /// Keeps coins that an earlier run credited off the counters, for a presentation of them that a close cut short
    /// and that PresentEarnedCoin is to give again.
    void HoldBackEarnedCoin(int count);
    /// Shows coins that were banked earlier fly in.
    void PresentEarnedCoin(int count, Action<> callback = {});
    /// The caller decides whether the player can pay.
    void SpendCoin(int count, bool isMainScene);
    void OnRewardSkinGet() { isEarnedRewadSkin.SetValue(true); }

    Ref<CoinPresenter> coinPresenter;  ///< Empty outside the main scene.

private:
    RegisterIntParameter currentCoinNum{CoinKey, 0};
    RegisterBoolParameter isEarnedRewadSkin{"IsEarnedRewardSkin", false};
    int bankedCoinNum = 0;
    bool isSecondOpenGame = false;
    bool isInitialized = false;
};

}  // namespace Cordial::QuarryUtilities
