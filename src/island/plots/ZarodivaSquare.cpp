/*
 * Ties one plot's building and bonus together under a SquareID and passes calls on to them. The
 * levels live in those two parts, so BuildingLevel and BonusLevel read the current value each
 * time. Tables and their limits come from ZarodivaUpgradeManager by id. Init must run before an
 * upgrade, because it gives both parts their reference to the plot.
 */
#include "island/plots/ZarodivaSquare.h"

#include "engine/assets/Fields.h"
#include "island/ZarodivaManager.h"
#include "island/economy/ZarodivaUpgradeManager.h"
#include "island/plots/ZarodivaBonus.h"
#include "island/plots/ZarodivaBuilding.h"
#include "island/screens/MarkerPanels.h"
#include "island/support/ZarodivaAnalyticsManager.h"

namespace Cordial::Zarodiva {

REGISTER_COMPONENT(ZarodivaSquare);

void ZarodivaSquare::Describe(Fields& fields) {
    fields.Require("zarodivaBuilding", zarodivaBuilding).Require("zarodivaBonus", zarodivaBonus);
    fields.Require("zarodivaSquareObject", zarodivaSquareObject);
}

void ZarodivaSquare::Init(int id, int type, int buildingLevel, int bonusLevel) {
    // The id and type are set first because the parts rely on them: the id finds the tables, and
    // the type picks the building's models.
    SquareID = id;
    SquareType = type;
    // The building shows its payout as it starts, and that depends on the bonus.
    zarodivaBonus->Init(*this, bonusLevel);
    zarodivaBuilding->Init(*this, buildingLevel);
    BuildingCoinPanel::Instance().Set(*this);
    BuildingNotificationPanel::Instance().Set(*this);
    CanUpgradeNotificationPanel::Instance().Set(*this);
    // Reads the building's level, so it has to follow the building's Init.
    TapSupport();
}

void ZarodivaSquare::TapSupport() {
    zarodivaSquareObject->SetActive(AwaitsFirstBuild());
}

void ZarodivaSquare::UpgradeBuilding() {
    zarodivaBuilding->Upgrade();
    // Saving comes after the level is raised; the other way round, the old level would be stored.
    ZarodivaManager::Instance().Save();
    TapSupport();
}

void ZarodivaSquare::UpgradeBonus() {
    zarodivaBonus->Upgrade();
    // No TapSupport call is needed here, since the hint depends on the building's level alone.
    ZarodivaManager::Instance().Save();
}

void ZarodivaSquare::UpdateView() const {
    zarodivaBuilding->UpdateView();
}

void ZarodivaSquare::AnalyticsGetCoin(int earnCoin) const {
    // The amount arrives with the reward factor already applied, so a doubled payout is reported
    // as doubled.
    ZarodivaAnalyticsManager::Instance().GetCoin(SquareID, BuildingLevel(), BonusLevel(), earnCoin);
}

int ZarodivaSquare::BuildingLevel() const {
    return zarodivaBuilding->Level;
}

int ZarodivaSquare::BonusLevel() const {
    return zarodivaBonus->Level;
}

Vec3 ZarodivaSquare::CoinPosition() const {
    return zarodivaBuilding->CoinPosition();
}

Vec3 ZarodivaSquare::NotificationPosition() const {
    return zarodivaBuilding->NotificationPosition();
}

Vec3 ZarodivaSquare::BuildNotificationPosition() const {
    return zarodivaBuilding->BuildNotificationPosition();
}

int ZarodivaSquare::EarnMinute() const {
    // The offset 0 picks the row of the present level.
    return ZarodivaUpgradeManager::Instance().EarnMinute(*this, 0);
}

const ZarodivaBuildingUpgradeSettings& ZarodivaSquare::BuildingUpgradeSettings() const {
    // The id must belong to a listed table, because this gives a plain reference and not an
    // AssetRef that can be empty.
    return *ZarodivaUpgradeManager::Instance().GetZarodivaBuildingUpgradeSettings(SquareID);
}

const ZarodivaBonusUpgradeSettings& ZarodivaSquare::BonusUpgradeSettings() const {
    return *ZarodivaUpgradeManager::Instance().GetZarodivaBonusUpgradeSettings(SquareID);
}

int ZarodivaSquare::BuildingMaxLevel() const {
    return BuildingUpgradeSettings().MaxLevel();
}

int ZarodivaSquare::BonusMaxLevel() const {
    return BonusUpgradeSettings().MaxLevel();
}

}  // namespace Cordial::Zarodiva
