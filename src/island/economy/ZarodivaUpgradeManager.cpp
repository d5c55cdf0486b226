/*
 * Finds a plot's building or bonus table by its SquareID and reads single rows from it by level.
 * BuildingRow and BonusRow add an offset to the plot's current level, so 0 means the present row
 * and 1 the next. BonusRateCoinSum is the exception: it goes over the rows of all the bonus levels
 * reached so far.
 */
#include "island/economy/ZarodivaUpgradeManager.h"

namespace Cordial::Zarodiva {
namespace {

template <class Table>
AssetRef<Table> TableOf(const std::vector<AssetRef<Table>>& tables, int id) {
    // The first table with the id wins, so a duplicate later in the list is not used.
    const auto found = std::ranges::find(tables, id, [](const auto& table) { return table->SquareID; });
    return found == tables.end() ? AssetRef<Table>() : *found;
}

/// A row of zeros where the table has none.
template <class Row>
Row RowAt(const UpgradeSettings<Row>& table, int level) {
    if (level > table.MaxLevel()) {
        Log::Debug("over max level!");
    }
    // A null row becomes a default one, so callers need no null check of their own.
    const Row* row = table.GetSetting(level);
    return row ? *row : Row();
}

}  // namespace

REGISTER_COMPONENT(ZarodivaUpgradeManager);

void ZarodivaUpgradeManager::Describe(Fields& fields) {
    fields.Require("zarodivaBuildingUpgradeSettings", zarodivaBuildingUpgradeSettings);
    fields.Require("zarodivaBonusUpgradeSettings", zarodivaBonusUpgradeSettings);
}

AssetRef<ZarodivaBuildingUpgradeSettings> ZarodivaUpgradeManager::GetZarodivaBuildingUpgradeSettings(int id) const {
    return TableOf(zarodivaBuildingUpgradeSettings, id);
}

AssetRef<ZarodivaBonusUpgradeSettings> ZarodivaUpgradeManager::GetZarodivaBonusUpgradeSettings(int id) const {
    return TableOf(zarodivaBonusUpgradeSettings, id);
}

int ZarodivaUpgradeManager::UpgradeCoin(int id, int level, int add) const {
    return RowAt(*GetZarodivaBuildingUpgradeSettings(id), level + add).UpgradeCoin;
}

// Each bonus level adds its own percentage: rows of 5, 5 and 10 give 20 at level 3. The sum stops
// at the int limit rather than wrapping.
int ZarodivaUpgradeManager::BonusRateCoinSum(const ZarodivaSquare& hs) const {
    int sum = 0;
    for (int level = 1; level <= hs.BonusLevel(); ++level) {
        sum = SaturatingAdd(sum, RowAt(hs.BonusUpgradeSettings(), level).RateCoinPercent);
    }
    return sum;
}

ZarodivaBuildingUpgradeSetting ZarodivaUpgradeManager::BuildingRow(const ZarodivaSquare& hs, int add) const {
    return RowAt(*GetZarodivaBuildingUpgradeSettings(hs.SquareID), hs.BuildingLevel() + add);
}

ZarodivaBonusUpgradeSetting ZarodivaUpgradeManager::BonusRow(const ZarodivaSquare& hs, int add) const {
    return RowAt(*GetZarodivaBonusUpgradeSettings(hs.SquareID), hs.BonusLevel() + add);
}

}  // namespace Cordial::Zarodiva
