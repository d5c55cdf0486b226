#pragma once

#include "framework/ads/mediation/AdMediation.h"
#include "platform/Clock.h"
#include "platform/services/AppOpenAdService.h"

namespace Cordial::RoverAvizuv::Ads {

/// Loads, holds and shows one app-open ad at a time.
class AdmobAppOpenAds : public Object {
public:
    static constexpr std::string_view AdmobAdPlatformName = "AdMob";
    static constexpr std::chrono::hours Lifetime{4};

    /// An ad is held, and has not expired.
    bool IsAvailable() const;
    /// Does nothing while an ad is on its way, available or on screen.
    void Load();
    void Show();
    void Destroy();

    AdMediation::OnLoadedHandler OnLoaded;
    AdMediation::OnShownHandler OnShown;
    AdMediation::OnClickedHandler OnClicked;
    AdMediation::OnHiddenHandler OnHidden;
    AdMediation::OnRevenuePaidHandler OnRevenuePaid;
    AdMediation::OnFailedToLoadHandler OnFailedToLoad;
    AdMediation::OnFailedToPlayHandler OnFailedToPlay;

private:
    void OnLoadEnded(std::shared_ptr<Platform::AppOpenAd> ad, const std::optional<std::string>& error);
    void OnAdFullScreenContentOpened();
    void OnAdClicked() const;
    void OnAdPaid(const Platform::AppOpenAd::Value& value) const;
    void OnAdFullScreenContentClosed();
    void OnAdFullScreenContentFailed(const std::optional<std::string>& error);

    std::shared_ptr<Platform::AppOpenAd> appOpenAd;
    DateTime expireTime;
    AdMediation::AdState state = AdMediation::AdState::Idle;
};

}  // namespace Cordial::RoverAvizuv::Ads
