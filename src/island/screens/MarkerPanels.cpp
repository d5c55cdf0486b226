/*
 * Registers the three marker panels and binds the prefab each one needs; creating, placing and
 * refreshing the markers is left to the template they share.
 */
#include "island/screens/MarkerPanels.h"

#include "engine/assets/Fields.h"

namespace Cordial::Zarodiva {

REGISTER_COMPONENT(BuildingCoinPanel);
REGISTER_COMPONENT(BuildingNotificationPanel);
REGISTER_COMPONENT(CanUpgradeNotificationPanel);

void BuildingCoinPanel::Describe(Fields& fields) {
    // The key differs per panel, but each fills the same inherited member.
    fields.Require("prefabBuildingCoin", prefab);
}

void BuildingNotificationPanel::Describe(Fields& fields) {
    fields.Require("prefabBuildingNotification", prefab);
}

void CanUpgradeNotificationPanel::Describe(Fields& fields) {
    fields.Require("prefab", prefab);
}

}  // namespace Cordial::Zarodiva
