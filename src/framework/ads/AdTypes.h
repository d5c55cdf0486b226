#pragma once

#include <string>

namespace Cordial::RoverAvizuv::Ads {

/// Whose adapter serves the ads. Settings and revenue reports rely on the numbers.
enum class AdMediationType {
    Dummy = -1,
    MopubWaterfall = 0,
    ApplovinMax = 10,
    IronsourceLevelplay = 20,
    AdmobOpenbidding = 30
};

enum class AdType { Interstitial, Rewarded, Banner, AppOpen };

enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

/// The networks whose consent can be looked up.
enum class AdNetwork {
    Unknown,
    AdColony,
    AppLovin,
    BidMachine,
    Chartboost,
    Criteo,
    CSJ,
    DTExchange,
    Facebook,
    GoogleAdManager,
    GoogleAdMob,
    HyprMX,
    InMobi,
    ironSource,
    LiftoffMonetize,
    LINE,
    LinkedIn,
    Maio,
    Mintegral,
    MobileFuse,
    myTarget,
    Nend,
    Ogury,
    Pangle,
    Smaato,
    Tapjoy,
    Tencent,
    UnityAds,
    Verve,
    Yandex
};

/// What watching a rewarded video earned.
struct AdReward {
    std::string Label;
    float Amount = 0;
};

}  // namespace Cordial::RoverAvizuv::Ads
