#pragma once

#include "framework/ads/mediation/AdMediation.h"

// Adapters without a service behind them. Their start never reports, so with one of them no ad unit is ever loaded.

namespace Cordial::RoverAvizuv::Ads {

/// Holds the ids of the waterfall mediation.
class MopubAdMediation : public AdMediation {
public:
    explicit MopubAdMediation(Platform::OperatingSystem platform = Platform::OperatingSystem::Ios)
        : AdMediation(AdMediationType::MopubWaterfall, platform) {}

    void InitSdk() override { ShouldShowFernbaseBannerBackground = true; }
    std::unique_ptr<AdMediation> Clone() const override { return CloneAs<MopubAdMediation>(); }

    /// The first id of a format that is in use; empty, and an error, when there is none.
    std::string GetAnyId() const;
};

/// Holds the ids of the mediation that also needs an app key.
class IronsourceAdMediation : public AdMediation {
public:
    explicit IronsourceAdMediation(Platform::OperatingSystem platform = Platform::OperatingSystem::Ios);

    void Describe(Fields& fields) override;
    void InitSdk() override {}
    std::unique_ptr<AdMediation> Clone() const override;

    std::string IronsourceAppKey = "NEEDLESS_TO_SET";
};

/// Holds the ids of the open-bidding mediation.
class AdmobAdMediation : public AdMediation {
public:
    explicit AdmobAdMediation(Platform::OperatingSystem platform = Platform::OperatingSystem::Ios);

    void InitSdk() override {}
    std::unique_ptr<AdMediation> Clone() const override { return CloneAs<AdmobAdMediation>(); }
};

}  // namespace Cordial::RoverAvizuv::Ads
