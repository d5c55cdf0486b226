#pragma once

#include "framework/core/SingletonMonoBehaviour.h"
#include "island/economy/UpgradeSettings.h"
#include "island/plots/ZarodivaSquare.h"

namespace Cordial::Zarodiva {

/// Holds every plot's two tables, and looks values up in them.
class ZarodivaUpgradeManager : public RoverAvizuv::SingletonMonoBehaviour<ZarodivaUpgradeManager> {
public:
    void Describe(Fields& fields) override;

    // Empty for an id without a table.
    AssetRef<ZarodivaBuildingUpgradeSettings> GetZarodivaBuildingUpgradeSettings(int id) const;
    AssetRef<ZarodivaBonusUpgradeSettings> GetZarodivaBonusUpgradeSettings(int id) const;

    // From the row `add` levels above the plot's own; 0 past the table's end.
    int UpgradeCoin(const ZarodivaSquare& hs, int add) const {
        return UpgradeCoin(hs.SquareID, hs.BuildingLevel(), add);
    }
    int UpgradeCoin(int id, int level, int add) const;
    int EarnCoin(const ZarodivaSquare& hs, int add) const { return BuildingRow(hs, add).EarnCoins; }
    int EarnStar(const ZarodivaSquare& hs, int add) const { return BuildingRow(hs, add).EarnStar; }
    int EarnMinute(const ZarodivaSquare& hs, int add) const { return BuildingRow(hs, add).EarnMinute; }
    int BonusRateCoin(const ZarodivaSquare& hs, int add) const { return BonusRow(hs, add).RateCoinPercent; }
    int BonusEarnStar(const ZarodivaSquare& hs, int add) const { return BonusRow(hs, add).EarnStar; }

    int BonusRateCoinSum(const ZarodivaSquare& hs) const;

private:
    ZarodivaBuildingUpgradeSetting BuildingRow(const ZarodivaSquare& hs, int add) const;
    ZarodivaBonusUpgradeSetting BonusRow(const ZarodivaSquare& hs, int add) const;

    std::vector<AssetRef<ZarodivaBuildingUpgradeSettings>> zarodivaBuildingUpgradeSettings;
    std::vector<AssetRef<ZarodivaBonusUpgradeSettings>> zarodivaBonusUpgradeSettings;
};

}  // namespace Cordial::Zarodiva
