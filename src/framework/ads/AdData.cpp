/*
 * Keeps an impression count and a revenue sum for each ad format, and derives sums, the revenue
 * per thousand impressions and a text summary from them. A table ties a format to its pair of
 * members, so adding, reading and printing by format go through the same rows, while Describe and
 * the sums over formats name the members directly.
 */
#include "framework/ads/AdData.h"

#include "engine/assets/Fields.h"

#include <fmt/core.h>

namespace Cordial::RoverAvizuv::Ads {
namespace {

constexpr int NoSuchFormat = -1;
constexpr double Mille = 1000;

/// Where a format's totals are kept.
struct Totals {
    AdType type;
    std::string_view label;
    int AdData::* impressions;
    double AdData::* revenue;
};

// The order of the rows is the order of the lines in ToString. A new format needs a row here and
// its members in Describe and in the sums.
constexpr std::array<Totals, 4> AllTotals{{
    {AdType::Banner, "BN", &AdData::TotalImpressionsOfBanners, &AdData::TotalRevenueOfBanners},
    {AdType::Interstitial, "IV", &AdData::TotalImpressionsOfInterstitials, &AdData::TotalRevenueOfInterstitials},
    {AdType::Rewarded, "RV", &AdData::TotalImpressionsOfRewardedVideos, &AdData::TotalRevenueOfRewardedVideos},
    {AdType::AppOpen, "AO", &AdData::TotalImpressionsOfAppOpenAds, &AdData::TotalRevenueOfAppOpenAds},
}};

// Null for a type without a row, so callers must test it before they use the member pointers.
const Totals* TotalsOf(AdType type) {
    const auto found = std::ranges::find(AllTotals, type, &Totals::type);
    return found == AllTotals.end() ? nullptr : &*found;
}

// The sign joins the digits before any padding, so both fill one column: 1.5 becomes $1.500000,
// nine characters in a width of ten.
std::string Dollars(double amount) {
    return fmt::format("${:.6f}", amount);
}

}  // namespace

void AdData::Describe(Fields& fields) {
    fields.Add("TotalImpressionsOfBanners", TotalImpressionsOfBanners)
        .Add("TotalRevenueOfBanners", TotalRevenueOfBanners)
        .Add("TotalImpressionsOfInterstitials", TotalImpressionsOfInterstitials)
        .Add("TotalRevenueOfInterstitials", TotalRevenueOfInterstitials)
        .Add("TotalImpressionsOfRewardedVideos", TotalImpressionsOfRewardedVideos)
        .Add("TotalRevenueOfRewardedVideos", TotalRevenueOfRewardedVideos)
        .Add("TotalImpressionsOfAppOpenAds", TotalImpressionsOfAppOpenAds)
        .Add("TotalRevenueOfAppOpenAds", TotalRevenueOfAppOpenAds);
}

int AdData::AddImpression(const AdRevenue& revenue) {
    const Totals* totals = TotalsOf(revenue.adType);
    if (!totals) {
        return NoSuchFormat;
    }
    // The comparison also fails for NaN, which would otherwise spoil the sum for good. The
    // impression is counted either way.
    if (revenue.Revenue > 0) {
        this->*totals->revenue += revenue.Revenue;
    }
    return ++(this->*totals->impressions);
}

int AdData::GetTotalImpressions(AdType type) const {
    const Totals* totals = TotalsOf(type);
    return totals ? this->*totals->impressions : NoSuchFormat;
}

int AdData::GetTotalImpressionsOfFullScreenAds() const {
    return TotalImpressionsOfInterstitials + TotalImpressionsOfRewardedVideos + TotalImpressionsOfAppOpenAds;
}

double AdData::GetTotalAdRevenue() const {
    return TotalRevenueOfBanners + TotalRevenueOfInterstitials + TotalRevenueOfRewardedVideos +
           TotalRevenueOfAppOpenAds;
}

double AdData::GetTotalAdRevenue(AdType type) const {
    const Totals* totals = TotalsOf(type);
    return totals ? this->*totals->revenue : NoSuchFormat;
}

double AdData::GetCostPerMille(AdType type) const {
    // Without this test both getters would answer -1, and -1 / -1 * 1000 would pass for a real
    // value of 1000.
    if (!TotalsOf(type)) {
        return NoSuchFormat;
    }
    const int impressions = GetTotalImpressions(type);
    // No impressions gives 0 instead of a division by zero. Revenue is a double, so fractions
    // survive: 0.5 over 200 impressions gives 2.5.
    return impressions == 0 ? 0 : GetTotalAdRevenue(type) / impressions * Mille;
}

std::string AdData::ToString() const {
    std::string text;
    for (const Totals& totals : AllTotals) {
        text += fmt::format("{}:\t{:>10} times,\t{:>10}\n", totals.label, this->*totals.impressions,
                            Dollars(this->*totals.revenue));
    }
    return text + fmt::format("TOTAL:\t{:>10}", Dollars(GetTotalAdRevenue()));
}

}  // namespace Cordial::RoverAvizuv::Ads
