#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace Cordial::RoverAvizuv::User {

/// Reports the items that the player gains and uses.
class InGameItemLogger {
public:
    static constexpr std::string_view DefaultCoinType = "default";

    static InGameItemLogger& Instance();

    /// A negative count is a use, and is reported with its sign.
    void GetItem(std::string_view itemType, std::string_view itemId, std::int64_t count) const;
    void ConsumeItem(std::string_view itemType, std::string_view itemId, std::int64_t count) const {
        GetItem(itemType, itemId, -count);
    }
    void GetSkin(std::string_view skinId) const { GetItem("skin", skinId, 1); }
    void GetVirtualCoin(std::int64_t coin) const { GetVirtualCoin(DefaultCoinType, coin); }
    void GetVirtualCoin(std::string_view coinType, std::int64_t coin) const { GetItem("virtualcoin", coinType, coin); }
    void ConsumeVirtualCoin(std::int64_t coin) const { GetVirtualCoin(-coin); }
    void ConsumeVirtualCoin(std::string_view coinType, std::int64_t coin) const { GetVirtualCoin(coinType, -coin); }

    // The item types that are not reported.
    std::set<std::string, std::less<>> LogOmmitTypeForGet;
    std::set<std::string, std::less<>> LogOmmitTypeForConsume;
};

}  // namespace Cordial::RoverAvizuv::User
