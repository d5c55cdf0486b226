#pragma once

#include "framework/ads/AdRevenue.h"

namespace Cordial {
class Fields;
}

namespace Cordial::RoverAvizuv::Ads {

/// The saved totals of paid impressions since install. Whatever takes a type answers -1 for one that is no format.
class AdData {
public:
    void Describe(Fields& fields);

    /// Returns the new count of the record's format. Only a positive revenue is added.
    int AddImpression(const AdRevenue& revenue);
    int GetTotalImpressions(AdType type) const;
    int GetTotalImpressionsOfFullScreenAds() const;
    double GetTotalAdRevenue() const;
    double GetTotalAdRevenue(AdType type) const;
    double GetCostPerMille(AdType type) const;
    std::string ToString() const;

    int TotalImpressionsOfBanners = 0;
    double TotalRevenueOfBanners = 0;
    int TotalImpressionsOfInterstitials = 0;
    double TotalRevenueOfInterstitials = 0;
    int TotalImpressionsOfRewardedVideos = 0;
    double TotalRevenueOfRewardedVideos = 0;
    int TotalImpressionsOfAppOpenAds = 0;
    double TotalRevenueOfAppOpenAds = 0;
};

}  // namespace Cordial::RoverAvizuv::Ads
