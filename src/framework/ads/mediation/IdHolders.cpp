/*
 * Chooses an ad unit id for the waterfall adapter and sets up the adapters that merely hold ids.
 */
#include "framework/ads/mediation/IdHolders.h"

#include "engine/assets/Fields.h"
#include "framework/ads/AdManager.h"

namespace Cordial::RoverAvizuv::Ads {

std::string MopubAdMediation::GetAnyId() const {
    const AdManager& ads = AdManager::Instance();
    // A format needs both to be in use and to have an id. With banners in use but BannerId empty,
    // the search moves on to the interstitial, then to the rewarded id.
    if (ads.UsesBanner() && !BannerId.empty()) {
        return BannerId;
    }
    if (ads.UsesInterstitial() && !InterstitialId.empty()) {
        return InterstitialId;
    }
    if (ads.UsesRewardBasedVideo() && !RewardedVideoId.empty()) {
        return RewardedVideoId;
    }
    Log::Error("No format in use has an ad unit id. If the game shows no ads, remove the AdManager settings.");
    return {};
}

IronsourceAdMediation::IronsourceAdMediation(Platform::OperatingSystem platform)
    : AdMediation(AdMediationType::IronsourceLevelplay, platform) {
    ShouldShowFernbaseBannerBackground = true;
}

void IronsourceAdMediation::Describe(Fields& fields) {
    AdMediation::Describe(fields);
    fields.Add("IronsourceAppKey", IronsourceAppKey);
}

std::unique_ptr<AdMediation> IronsourceAdMediation::Clone() const {
    auto clone = CloneAs<IronsourceAdMediation>();
    // The key is declared in this class and not in the base, so it is copied here; a field added
    // beside it needs the same in Describe().
    clone->IronsourceAppKey = IronsourceAppKey;
    return clone;
}

AdmobAdMediation::AdmobAdMediation(Platform::OperatingSystem platform)
    : AdMediation(AdMediationType::AdmobOpenbidding, platform) {
    ShouldShowFernbaseBannerBackground = true;
}

}  // namespace Cordial::RoverAvizuv::Ads
