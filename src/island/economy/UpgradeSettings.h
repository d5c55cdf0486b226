#pragma once

#include "engine/assets/Fields.h"

namespace Cordial::Zarodiva {

/// One level of a building.
struct ZarodivaBuildingUpgradeSetting {
    static constexpr int FirstLevel = 0;

    int Level = 0;
    int UpgradeCoin = 0;  ///< The price of reaching it.
    int EarnCoins = 0;    ///< The payout of one cycle, before the bonus.
    int EarnStar = 0;
    int EarnMinute = 0;  ///< The length of one cycle.

    void Describe(Fields& fields) {
        fields.Require("level", Level).Add("upgradeCoin", UpgradeCoin).Add("earnCoins", EarnCoins);
        fields.Add("earnStar", EarnStar).Add("earnMinute", EarnMinute);
    }
};

/// One level of a bonus.
struct ZarodivaBonusUpgradeSetting {
    static constexpr int FirstLevel = 1;

    int Level = 0;
    int EarnStar = 0;
    int RateCoinPercent = 0;  ///< Added to those of the levels below.

    void Describe(Fields& fields) {
        fields.Require("level", Level).Add("earnStar", EarnStar).Add("rateCoinPercent", RateCoinPercent);
    }
};

/// A plot's rows, one for each level. A table with a gap does not load.
template <class Row>
class UpgradeSettings : public DataAsset {
public:
    void Check() const override {
        for (int level = Row::FirstLevel; level <= MaxLevel(); ++level) {
            if (!GetSetting(level)) {
                throw FieldError("there is no row for level " + std::to_string(level));
            }
        }
    }

    int MaxLevel() const { return rows.empty() ? Row::FirstLevel : std::ranges::max(rows, {}, &Row::Level).Level; }
    const Row* GetSetting(int level) const {
        const auto found = std::ranges::find(rows, level, &Row::Level);
        return found == rows.end() ? nullptr : &*found;
    }

    int SquareID = 0;

protected:
    std::vector<Row> rows;
};

/// The prices, payouts and stars of one plot's building.
class ZarodivaBuildingUpgradeSettings : public UpgradeSettings<ZarodivaBuildingUpgradeSetting> {
public:
    void Describe(Fields& fields) override {
        fields.Require("squareID", SquareID).Require("zarodivaBuildingUpgradeSettings", rows);
    }
    const auto& BuildingUpgradeSettings() const { return rows; }
};

/// The percentages and stars of one plot's bonus.
class ZarodivaBonusUpgradeSettings : public UpgradeSettings<ZarodivaBonusUpgradeSetting> {
public:
    void Describe(Fields& fields) override {
        fields.Require("squareID", SquareID).Require("zarodivaBonusUpgradeSettings", rows);
    }
    const auto& BonusUpgradeSettings() const { return rows; }
};

}  // namespace Cordial::Zarodiva
