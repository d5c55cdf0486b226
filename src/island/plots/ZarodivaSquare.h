#pragma once

#include "engine/scene/Component.h"

namespace Cordial::Zarodiva {

class ZarodivaBonus;
class ZarodivaBonusUpgradeSettings;
class ZarodivaBuilding;
class ZarodivaBuildingUpgradeSettings;

/// One plot, with its building and its bonus decoration.
class ZarodivaSquare : public Component {
public:
    static constexpr int TypeCount = 4;

    void Describe(Fields& fields) override;

    void Init(int id, int type, int buildingLevel, int bonusLevel);
    void TapSupport();
    void UpgradeBuilding();
    void UpgradeBonus();
    void UpdateView() const;
    void AnalyticsGetCoin(int earnCoin) const;

    int BuildingLevel() const;
    int BonusLevel() const;
    /// The first plot, while nothing stands on it.
    bool AwaitsFirstBuild() const { return SquareID == 1 && BuildingLevel() == 0; }

    Vec3 CoinPosition() const;
    Vec3 NotificationPosition() const;
    Vec3 BuildNotificationPosition() const;

    int EarnMinute() const;
    float EarnSeconds() const { return static_cast<float>(EarnMinute()) * 60; }

    const ZarodivaBuildingUpgradeSettings& BuildingUpgradeSettings() const;
    const ZarodivaBonusUpgradeSettings& BonusUpgradeSettings() const;
    int BuildingMaxLevel() const;
    int BonusMaxLevel() const;
    bool IsMaxBuildingLevel() const { return BuildingLevel() == BuildingMaxLevel(); }
    bool IsMaxBonusLevel() const { return BonusLevel() == BonusMaxLevel(); }

    int SquareID = 0;    ///< From 1; the key of its tables and of all that is saved for it.
    int SquareType = 0;  ///< From 1; picks the building.
    Ref<ZarodivaBuilding> zarodivaBuilding;
    Ref<ZarodivaBonus> zarodivaBonus;

private:
    Ref<SceneObject> zarodivaSquareObject;  ///< The hint for the very first build.
};

}  // namespace Cordial::Zarodiva
