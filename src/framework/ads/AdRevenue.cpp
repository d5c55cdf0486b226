#include "framework/ads/AdRevenue.h"

#include "engine/assets/Fields.h"

#include <fmt/core.h>

namespace Cordial::RoverAvizuv::Ads {

AdRevenue::AdRevenue(double revenue, std::string currencyCode, std::string adNetwork, AdType adType,
                     std::string adUnitId, std::string adPlacementId, std::string revenuePrecision)
    : Revenue(revenue),
      CurrencyCode(std::move(currencyCode)),
      adNetwork(std::move(adNetwork)),
      adType(adType),
      AdUnitId(std::move(adUnitId)),
      AdPlacementId(std::move(adPlacementId)),
      RevenuePrecision(std::move(revenuePrecision)) {}

const std::string& AdRevenue::AdFormat() const {
    if (!HasAdFormat()) {
        throw std::logic_error("AdFormat must not be null or empty.");
    }
    return adForamt;
}

std::string AdRevenue::ToString() const {
    std::string amount = fmt::format("{:.4f}", Revenue);
    amount.erase(amount.find_last_not_of('0') + 1);
    if (amount.ends_with('.')) {
        amount.pop_back();
    }
    return fmt::format("{}{} - {}:{} ({})", amount, CurrencyCode, adNetwork, EnumName(adType), RevenuePrecision);
}

}  // namespace Cordial::RoverAvizuv::Ads
