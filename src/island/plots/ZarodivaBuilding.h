#pragma once

#include "island/plots/Upgradable.h"
#include "platform/Clock.h"

namespace Cordial::Zarodiva {

/// A plot's building: raised with coins, it pays coins on a timer of its own.
class ZarodivaBuilding : public Upgradable {
public:
    /// The base payout with a bonus of so many percent, rounded down.
    static int Payout(int earnCoins, int bonusPercent);

    void Describe(Fields& fields) override;
    void Update() override;

    void Init(ZarodivaSquare& hs, int level);
    void UpdateView() const;
    void Upgrade();
    // False when no payout is ready.
    bool TapCoin() { return Collect(1); }
    bool RewardCoin() { return Collect(RewardFactor); }

    Vec3 CoinPosition() const { return coinPositionObject->Position(); }
    Vec3 NotificationPosition() const { return notificationCanUpgrade->Position(); }
    Vec3 BuildNotificationPosition() const { return notificationBuild->Position(); }

    std::string TimerKey() const;
    TimeSpan GetTimerTimeSpan() const;
    int UpgradeCoinNext() const;
    int BonusRateCoinSum() const;
    int EarnCoin() const;
    int EarnableCoin() const { return CoinEarnable ? EarnCoin() : 0; }
    bool CanUpgrade() const;

    static constexpr int RewardFactor = 2;

    bool CoinEarnable = false;

private:
    bool Collect(int factor);
    void UpdateObject(bool upgrade);
    void ShowModel(int index);
    void Celebrate();
    Routine Pulse();

    Ref<SceneObject> coinPositionObject;
    Ref<SceneObject> notificationCanUpgrade;
    Ref<SceneObject> notificationBuild;
    Ref<SceneObject> buildingObjectParent;
    Ref<SceneObject> bordObject;
    std::array<Ref<SceneObject>, ZarodivaSquare::TypeCount> modelSets;
    AnimationCurve upgradeAnimation;
    std::vector<Vec3> NotificatioCanUpgradePositionList;  ///< For the levels 0 to 10; from 11 on it is used again.

    Objects BuildingObjects;
    Sequence sequence;
    RoutineHandle pulseLoop;
    bool isNotificationMove = true;
};

}  // namespace Cordial::Zarodiva
