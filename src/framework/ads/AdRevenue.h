#pragma once

#include "framework/ads/AdTypes.h"

namespace Cordial::RoverAvizuv::Ads {

/// One paid impression.
class AdRevenue {
public:
    AdRevenue(double revenue, std::string currencyCode, std::string adNetwork, AdType adType, std::string adUnitId,
              std::string adPlacementId, std::string revenuePrecision);

    bool HasAdFormat() const { return !adForamt.empty(); }
    /// The service's own word for the format. Throws when there is none.
    const std::string& AdFormat() const;
    void SetAdFormat(std::string format) { adForamt = std::move(format); }
    std::string ToString() const;

    double Revenue;  ///< In units of the currency.
    std::string CurrencyCode;
    std::string adNetwork;  ///< As the service spells it.
    AdType adType;
    std::string AdUnitId;
    std::string AdPlacementId;
    std::string RevenuePrecision;

private:
    std::string adForamt;
};

}  // namespace Cordial::RoverAvizuv::Ads
