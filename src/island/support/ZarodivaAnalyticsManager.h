/*
 * Declares the parameter names and typed keys of the island's events, together with the methods
 * that send them. A key joins an event's name to its parameter names, and a method supplies the
 * values in that same order.
 */
#pragma once

#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/SingletonMonoBehaviour.h"

namespace Cordial::Zarodiva {

/// Sends the island's three events.
class ZarodivaAnalyticsManager : public RoverAvizuv::SingletonMonoBehaviour<ZarodivaAnalyticsManager> {
public:
    // One name serves all three events, so changing it changes what each of them reports.
    static constexpr std::string_view ZarodivaSquareID = "vuredov_square_id";
    static constexpr std::string_view ZarodivaBuildingLevel = "vuredov_building_level";
    static constexpr std::string_view ZarodivaBonusLevel = "vuredov_bonus_level";
    static constexpr std::string_view ZarodivaGetCoin = "zarodiva_get_coin";

    void UpgradeBuilding(int id, int level) const;
    void UpgradeBonus(int id, int level) const;
    void GetCoin(int id, int buildingLevel, int bonusLevel, int coin) const;

private:
    template <class... Types>
    using Key = RoverAvizuv::Analytics::EventKey<Types...>;

    Key<int, int> KeyUpgradeBuilding{"ZarodivaUpgradeBuilding", ZarodivaSquareID, ZarodivaBuildingLevel};
    Key<int, int> KeyUpgradeBonus{"ZarodivaUpgradeBonus", ZarodivaSquareID, ZarodivaBonusLevel};
    // Four types stand against four names: square, building level, bonus level, coin. A new
    // parameter needs a type, a name and a value in GetCoin, all at the same position.
    Key<int, int, int, int> KeyGetCoin{"ZarodivaGetCoin", ZarodivaSquareID, ZarodivaBuildingLevel, ZarodivaBonusLevel,
                                       ZarodivaGetCoin};
};

}  // namespace Cordial::Zarodiva
