#pragma once

#include "framework/ads/AdTypes.h"
#include "framework/consent/ConsentManager.h"

namespace Cordial::RoverAvizuv::Consent {

/// Reads the standard consent values that a consent service leaves in the shared preferences.
namespace UserPrivacy {

/// Each network's id in the additional-consent text.
inline constexpr std::array<std::pair<Ads::AdNetwork, int>, 5> ACStringIDs{{{Ads::AdNetwork::AppLovin, 1301},
                                                                            {Ads::AdNetwork::Facebook, 89},
                                                                            {Ads::AdNetwork::ironSource, 2878},
                                                                            {Ads::AdNetwork::LINE, 3214},
                                                                            {Ads::AdNetwork::UnityAds, 3234}}};

std::string TCString();
std::string ACString();
Ternary GdprApplies();
/// One answer for each network; Undefined outside the GDPR, for a network without an id, and for a text that is too
/// short.
std::vector<Ternary> IsConsentedWithACString(std::span<const Ads::AdNetwork> networks);

/// Android has no tracking permission.
inline ConsentManager::AppTrackingTransparencyStatus AppTrackingTransparencyStatus() {
    return ConsentManager::AppTrackingTransparencyStatus::Undefined;
}

}  // namespace UserPrivacy

}  // namespace Cordial::RoverAvizuv::Consent
