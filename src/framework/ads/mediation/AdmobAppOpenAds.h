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

    // The same as the adapter's.
    using OnLoadedHandler = AdMediation::OnLoadedHandler;
    using OnShownHandler = AdMediation::OnShownHandler;
    using OnClickedHandler = AdMediation::OnClickedHandler;
    using OnHiddenHandler = AdMediation::OnHiddenHandler;
    using OnRevenuePaidHandler = AdMediation::OnRevenuePaidHandler;
    using OnFailedToLoadHandler = AdMediation::OnFailedToLoadHandler;
    using OnFailedToPlayHandler = AdMediation::OnFailedToPlayHandler;

    /// An ad is held, and has not expired.
    bool IsAvailable() const;
    /// Does nothing while an ad is on its way, available or on screen.
    void Load();
    void Show();
    void Destroy();

    OnLoadedHandler OnLoaded;
    OnShownHandler OnShown;
    OnClickedHandler OnClicked;
    OnHiddenHandler OnHidden;
    OnRevenuePaidHandler OnRevenuePaid;
    OnFailedToLoadHandler OnFailedToLoad;
    OnFailedToPlayHandler OnFailedToPlay;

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
