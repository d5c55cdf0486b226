/*
 * Forwards each island event to the shared AnalyticsManager under the matching key from the
 * header, keeping no state of its own.
 */
#include "island/support/ZarodivaAnalyticsManager.h"

namespace Cordial::Zarodiva {

using RoverAvizuv::Analytics::AnalyticsManager;

REGISTER_COMPONENT(ZarodivaAnalyticsManager);

void ZarodivaAnalyticsManager::UpgradeBuilding(int id, int level) const {
    AnalyticsManager::Instance().SendEvent(KeyUpgradeBuilding, id, level);
}

void ZarodivaAnalyticsManager::UpgradeBonus(int id, int level) const {
    AnalyticsManager::Instance().SendEvent(KeyUpgradeBonus, id, level);
}

// The values follow the order of the names in KeyGetCoin; all four are ints, so the compiler would
// accept a swapped pair.
void ZarodivaAnalyticsManager::GetCoin(int id, int buildingLevel, int bonusLevel, int coin) const {
    AnalyticsManager::Instance().SendEvent(KeyGetCoin, id, buildingLevel, bonusLevel, coin);
}

}  // namespace Cordial::Zarodiva
