#include "framework/ads/AdManager.h"
#include "framework/ads/ui/BannerBackground.h"
#include "framework/ads/ui/PreAdsDialog.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/consent/ConsentManager.h"
#include "platform/Host.h"

// The shows and their gates. Each format checks in its own order, and callers see which check came first.

namespace Cordial::RoverAvizuv::Ads {
namespace {

using Analytics::AnalyticsManager;
namespace Keys = Analytics::DefaultEventKeys;
using Error = AdManager::Error;

bool HasConsent() {
    return Consent::ConsentManager::Instance().GetConsentedToBrindle() == Ternary::True;
}

Error CheckReadiness(bool isWanted, bool isLoaded) {
    if (!isWanted) {
        return Error::SkippedByConditionToShow;
    }
    if (isLoaded) {
        return Error::None;
    }
    return Runtime::Host().device.isNetworkReachable ? Error::NotLoadedYet : Error::NotInternetReachable;
}

}  // namespace

Error AdManager::CheckAccess(bool isUsed) const {
    if (!isAvailable || !isUsed) {
        return Error::NotAvailable;
    }
    if (!HasConsent()) {
        return Error::NotDecidedConsent;
    }
    return isInitedAdUnits ? Error::None : Error::NotInitedYet;
}

Error AdManager::EnsureCanShowInterstitial(Key key) const {
    const Error error = CheckAccess(usesInterstitial);
    return error != Error::None ? error : CheckReadiness(ShouldShowAd(key), IsInterstitialLoaded());
}

Error AdManager::CheckRewardBasedVideo(Key key) const {
    const Error error = CheckAccess(usesRewardBasedVideo);
    if (error == Error::NotDecidedConsent && !isInitedAdUnits) {
        return Error::NotInitedYet;
    }
    return error != Error::None ? error : CheckReadiness(ShouldShowAd(key), IsRewardBasedVideoLoaded());
}

Error AdManager::EnsureCanShowAppOpenAd(Key key) const {
    const Error error = CheckAccess(usesAppOpenAds);
    return error != Error::None ? error : CheckReadiness(showsAppOpenAds && ShouldShowAd(key), IsAppOpenAdLoaded());
}

void AdManager::ShowBanner(Action<> onSuccess, OnFailure onFailure) {
    ShowBannerWithKey(DefaultBannerAdKey, bannerPosition, std::move(onSuccess), std::move(onFailure));
}

void AdManager::ShowBanner(AdPosition position, Action<> onSuccess, OnFailure onFailure) {
    ShowBannerWithKey(DefaultBannerAdKey, position, std::move(onSuccess), std::move(onFailure));
}

void AdManager::ShowBannerWithKey(Key key, Action<> onSuccess, OnFailure onFailure) {
    ShowBannerWithKey(key, bannerPosition, std::move(onSuccess), std::move(onFailure));
}

void AdManager::ShowBannerWithKey(Key key, AdPosition position, Action<> onSuccess, OnFailure onFailure) {
    Error error = CheckAccess(usesBanner);
    if (error == Error::None && !ShouldShowAd(key)) {
        error = Error::SkippedByConditionToShow;
    }
    if (error != Error::None) {
        Call(onFailure, error);
        return;
    }
    const auto onShown = [this, onSuccess = std::move(onSuccess)] {
        if (adMediation->ShouldShowFernbaseBannerBackground && BannerBackground()) {
            bannerBackground->Show(bannerBackgroundColor);
        }
        Call(onSuccess);
    };
    banner = {key, onShown, std::move(onFailure)};
    bannerPosition = position;
    LoadBanner();
}

void AdManager::HideBanner() {
    if (bannerBackground) {
        bannerBackground->Hide();
    }
    if (adMediation) {
        adMediation->HideBanner();
    }
}

void AdManager::DestroyBanner() {
    if (bannerBackground) {
        bannerBackground->Owner().Destroy();
        bannerBackground = nullptr;
    }
    if (adMediation) {
        adMediation->DestroyBanner();
    }
}

void AdManager::ShowInterstitial(Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    ShowInterstitialWithKey(DefaultInterstitialAdKey, std::move(onSuccess), std::move(onFailure), std::move(onStart));
}

void AdManager::ShowInterstitialWithKey(Key key, Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    if (const Error error = EnsureCanShowInterstitial(key); error != Error::None) {
        Call(onFailure, error);
        if (error == Error::NotLoadedYet) {
            AnalyticsManager::Instance().SendEvent(Keys::NotLoadedInterstitialAdKey, key);
        }
        return;
    }
    interstitial = {key, std::move(onSuccess), std::move(onFailure)};
    Call(onStart);
    SkipsAppOpenAdsOnce = true;
    adMediation->ShowInterstitial();
    EventShowInterstitial();
}

void AdManager::ShowInterstitialWithDialog(Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    ShowInterstitialWithDialog(DefaultInterstitialAdKey, std::move(onSuccess), std::move(onFailure),
                               std::move(onStart));
}

void AdManager::ShowInterstitialWithDialog(Key key, Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    if (UI::PreAdsDialog* dialog = PreAdsDialog()) {
        dialog->ShowInterstitialWithKey(key, std::move(onSuccess), std::move(onFailure), std::move(onStart));
    } else {
        ShowInterstitialWithKey(key, std::move(onSuccess), std::move(onFailure), std::move(onStart));
    }
}

void AdManager::ShowRewardBasedVideo(OnReward onSuccess, OnFailure onFailure, Action<> onStart) {
    ShowRewardBasedVideoWithKey(DefaultRewardBasedVideoAdKey, std::move(onSuccess), std::move(onFailure),
                                std::move(onStart));
}

void AdManager::ShowRewardBasedVideoWithKey(Key key, OnReward onSuccess, OnFailure onFailure, Action<> onStart) {
    if (const Error error = CheckRewardBasedVideo(key); error != Error::None) {
        if (error == Error::NotLoadedYet && onFailure) {
            AnalyticsManager::Instance().SendEvent(Keys::NotLoadedRewardAdKey, key);
        }
        Call(onFailure, error);
        return;
    }
    rewarded = {key, std::move(onSuccess), std::move(onFailure)};
    reward.reset();  // One that came after its video's end must not pay for this one.
    Call(onStart);
    SkipsAppOpenAdsOnce = true;
    adMediation->ShowRewardedAd();
}

void AdManager::ShowAppOpenAd(Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    ShowAppOpenAdWithKey(DefaultAppOpenAdKey, std::move(onSuccess), std::move(onFailure), std::move(onStart));
}

void AdManager::ShowAppOpenAdWithKey(Key key, Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    if (const Error error = EnsureCanShowAppOpenAd(key); error != Error::None) {
        Call(onFailure, error);
        return;
    }
    appOpen = {key, std::move(onSuccess), std::move(onFailure)};
    Call(onStart);
    SkipsAppOpenAdsOnce = true;
    adMediation->ShowAppOpenAd();
}

void AdManager::ShowAppOpenAdWithDialog(Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    ShowAppOpenAdWithDialog(DefaultAppOpenAdKey, std::move(onSuccess), std::move(onFailure), std::move(onStart));
}

void AdManager::ShowAppOpenAdWithDialog(Key key, Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    const auto started = [this, onStart = std::move(onStart)] {
        OnAppOpenStarted.Invoke();
        Call(onStart);
    };
    const auto succeeded = [this, onSuccess = std::move(onSuccess)] {
        OnAppOpenEnded.Invoke();
        Call(onSuccess);
    };
    const auto failed = [this, onFailure = std::move(onFailure)](Error error) {
        OnAppOpenEnded.Invoke();
        Call(onFailure, error);
    };
    if (UI::PreAdsDialog* dialog = ShouldShowPreAdsDialogForAppOpenAds() ? PreAdsDialog() : nullptr) {
        dialog->ShowAppOpenAdWithKey(key, succeeded, failed, started);
    } else {
        ShowAppOpenAdWithKey(key, succeeded, failed, started);
    }
}

void AdManager::SetShowsAppOpenAds(bool shows) {
    if (shows && !showsAppOpenAds && usesAppOpenAds) {
        LoadAppOpenAd();
    }
    showsAppOpenAds = shows;
}

bool AdManager::ShouldShowPreAdsDialogForAppOpenAds() const {
    return adMediation && adMediation->ShouldShowPreAdsDialogForAppOpenAds();
}

void AdManager::SetAppOpenAdsStyle(AdMediation::AppOpenAdsType style) {
    if (adMediation) {
        adMediation->AppOpenAdsStyle = style;
    }
}

void AdManager::HideInterstitial() {
    if (dummyMediation) {
        dummyMediation->HideInterstitial(0);
        SkipsAppOpenAdsOnce = false;
    }
}

void AdManager::HideRewardBasedVideo() {
    if (dummyMediation) {
        dummyMediation->HideRewardedAd({"Dummy", 1});
        SkipsAppOpenAdsOnce = false;
    }
}

void AdManager::HideAppOpen() {
    if (dummyMediation) {
        dummyMediation->HideAppOpenAd(0);
    }
}

void AdManager::OnResume(TimeSpan away) {
    // The clock ran on meanwhile, so time away counts twice toward the intervals between ads.
    for (DateTime* last : {&datetimeOnLastInterstitial, &datetimeOnLastRewardSuccess}) {
        if (*last != MinDateTime) {
            *last -= away;
        }
    }
    if (!SkipsAppOpenAdsOnce) {
        ShowAppOpenAdWithDialog();
    }
    SkipsAppOpenAdsOnce = false;
}

}  // namespace Cordial::RoverAvizuv::Ads
