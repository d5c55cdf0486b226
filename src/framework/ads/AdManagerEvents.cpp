#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsServices.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/core/MainThreadActionContainer.h"
#include "framework/user/UserDataManager.h"
#include "platform/Host.h"

// What the adapter reports, turned into callbacks, analytics events, totals and the next load.

namespace Cordial::RoverAvizuv::Ads {
namespace {

using Analytics::AnalyticsManager;
namespace Keys = Analytics::DefaultEventKeys;

constexpr int ImpressionScoreMilestone = 5;

DateTime Now() {
    return Runtime::Host().clock->Now();
}

template <class EventKey, class... Values>
void Send(const EventKey& key, const Values&... values) {
    AnalyticsManager::Instance().SendEvent(key, values...);
}

void OnNextFrame(Action<> action) {
    MainThreadActionContainer::Instance().AddActionOnUpdate(std::move(action));
}

}  // namespace

void AdManager::ShowLog(std::string message) const {
    if (showsDebugLog && Runtime::Host().device.isDebugBuild && Analytics::AnalyticsServices::IsDemoBundleId()) {
        OnNextFrame([message = std::move(message)] { Log::Info("{}", message); });
    }
}

void AdManager::Listen(Event<Key>& event, std::string name, Action<> react) {
    event.AddListener([this, name = std::move(name), react = std::move(react)](Key unitId) {
        ShowLog(fmt::format("{}: {}", name, unitId));
        OnNextFrame(react);
    });
}

void AdManager::Listen(Event<Key, Key>& event, std::string name, Action<Key> react) {
    event.AddListener([this, name = std::move(name), react = std::move(react)](Key unitId, Key error) {
        ShowLog(fmt::format("{}: {} error: {}", name, unitId, error));
        OnNextFrame([react, error] { react(error); });
    });
}

void AdManager::ListenToRevenue(AdMediation::OnRevenuePaidHandler& event, std::string name, AdType type) {
    event.AddListener([this, name = std::move(name), type](Key unitId, const AdRevenue& revenue) {
        const std::string unit = type == AdType::AppOpen ? "" : unitId + ": ";
        ShowLog(fmt::format("{}: {}{} {}", name, unit, revenue.Revenue, revenue.CurrencyCode));
        AnalyticsManager::Instance().SendAdRevenueEvent(revenue);
        RecordImpression(type, revenue);
    });
}

void AdManager::ListenToBanner() {
    Listen(adMediation->OnBannerLoaded, "OnBannerLoaded", [this] { OnBannerLoaded(); });
    Listen(adMediation->OnBannerFailed, "OnBannerFailed",
           [this](Key) { Call(banner.End().onFailure, Error::FailedToLoad); });
    Listen(adMediation->OnBannerClicked, "OnBannerClicked", [this] { Send(Keys::ClickBannerKey, banner.key); });
    adMediation->OnBannerExpanded.AddListener([this](Key) { OnBannerExpanded.Invoke(); });
    adMediation->OnBannerCollapsed.AddListener([this](Key) { OnBannerCollapsed.Invoke(); });
    ListenToRevenue(adMediation->OnBannerRevenuePaid, "OnBannerRevenuePaid", AdType::Banner);
}

void AdManager::OnBannerLoaded() {
    adMediation->ShowBanner();
    Send(Keys::ShowBannerKey, banner.key);
    Call(banner.End().onSuccess);
}

void AdManager::ListenToInterstitial() {
    Listen(adMediation->OnInterstitialLoaded, "OnInterstitialLoaded");
    Listen(adMediation->OnInterstitialShown, "OnInterstitialShown");
    Listen(adMediation->OnInterstitialHidden, "OnInterstitialHidden", [this] { OnInterstitialHidden(); });
    Listen(adMediation->OnInterstitialClicked, "OnInterstitialClicked", [this] {
        if (!std::exchange(interstitial.isClicked, true)) {
            Send(Keys::ClickInterstitialAdKey, interstitial.key);
        }
    });
    Listen(adMediation->OnInterstitialFalied, "OnInterstitialFailed", [this](Key error) {
        Send(Keys::FailToLoadInterstitialAdKey, error);
        Rerequest(intervalToRerequestForFailed, &AdManager::LoadInterstitial);
    });
    Listen(adMediation->OnInterstitialFailedToPlay, "OnInterstitialFailedToPlay", [this](Key error) {
        Send(Keys::FailToPlayInterstitialAdKey, error);
        Rerequest(intervalToRerequest, &AdManager::LoadInterstitial);
        Call(interstitial.End().onFailure, Error::FailedToPlay);
    });
    ListenToRevenue(adMediation->OnInterstitialRevenuePaid, "OnInterstitialRevenuePaid", AdType::Interstitial);
}

void AdManager::EventShowInterstitial() const {
    ShowLog("EventShowInterstitial: " + interstitial.key);
    Send(Keys::StartInterstitialAdKey, interstitial.key);
    if (datetimeOnLastInterstitial != MinDateTime) {
        const double seconds = ToSeconds(GetTimeSpanFromLastInterstitial());
        ShowLog(fmt::format("Interstitial interval end-start: {}", seconds));
        Send(Keys::IntervalFromLastInterstitialKey, seconds);
    }
}

void AdManager::OnInterstitialHidden() {
    if (datetimeOnLastInterstitial != MinDateTime) {
        const double seconds = ToSeconds(GetTimeSpanFromLastInterstitial());
        ShowLog(fmt::format("Interstitial interval end-end: {}", seconds));
        Send(Keys::IntervalBetweenEndOfInterstitialKey, seconds);
    }
    datetimeOnLastInterstitial = Now();
    totalGamesOnLastInterstitial = User::UserDataManager::Instance().GetTotalGames();
    Send(Keys::EndInterstitialAdKey, interstitial.key);
    Rerequest(intervalToRerequest, &AdManager::LoadInterstitial);
    Call(interstitial.End().onSuccess);
}

void AdManager::ListenToRewardedAd() {
    Listen(adMediation->OnRewardedAdLoaded, "OnRewardedAdLoaded");
    Listen(adMediation->OnRewardedAdShown, "OnRewardedAdShown");
    adMediation->OnRewardedAdShown.AddListener([this](Key) { Send(Keys::StartRewardAdKey, rewarded.key); });
    adMediation->OnRewardedAdReceivedReward.AddListener([this](Key unitId, const AdReward& earned) {
        ShowLog(fmt::format("OnRewardedAdReceivedReward: {} label:{} amount:{}", unitId, earned.Label, earned.Amount));
        reward = earned;
    });
    Listen(adMediation->OnRewardedAdHidden, "OnRewardedAdHidden", [this] { OnRewardedAdHidden(); });
    Listen(adMediation->OnRewardedAdClicked, "OnRewardedAdClicked", [this] {
        if (!std::exchange(rewarded.isClicked, true)) {
            Send(Keys::ClickRewardAdKey, rewarded.key);
        }
    });
    Listen(adMediation->OnRewardedAdFailed, "OnRewardedAdFailed", [this](Key error) {
        Send(Keys::FailToLoadRewardAdKey, error);
        Rerequest(intervalToRerequestForFailed, &AdManager::LoadRewardedAd);
    });
    Listen(adMediation->OnRewardedAdFailedToPlay, "OnRewardedAdFailedToPlay", [this](Key error) {
        Send(Keys::FailToPlayRewardAdKey, error);
        Rerequest(intervalToRerequest, &AdManager::LoadRewardedAd);
        Call(rewarded.End().onFailure, Error::FailedToPlay);
    });
    ListenToRevenue(adMediation->OnRewardedAdRevenuePaid, "OnRewardedAdRevenuePaid", AdType::Rewarded);
}

void AdManager::OnRewardedAdHidden() {
    const auto ended = rewarded.End();
    const std::optional<AdReward> earned = std::exchange(reward, std::nullopt);
    Rerequest(intervalToRerequest, &AdManager::LoadRewardedAd);
    if (!earned) {
        Call(ended.onFailure, Error::SkippedByUser);
    } else if (ended.onSuccess) {
        datetimeOnLastRewardSuccess = Now();
        ended.onSuccess(*earned);
    }
    Send(Keys::EndRewardAdKey, ended.key, earned.has_value());
}

void AdManager::ListenToAppOpenAd() {
    Listen(adMediation->OnAppOpenAdLoaded, "OnAppOpenAdLoaded");
    Listen(adMediation->OnAppOpenAdShown, "OnAppOpenAdShown");
    Listen(adMediation->OnAppOpenAdClicked, "OnAppOpenAdClicked");
    Listen(adMediation->OnAppOpenAdHidden, "OnAppOpenAdHidden", [this] { OnAppOpenAdHidden(); });
    Listen(adMediation->OnAppOpenAdFailed, "OnAppOpenAdFailed",
           [this](Key) { Rerequest(intervalToRerequestForFailed, &AdManager::LoadAppOpenAd); });
    Listen(adMediation->OnAppOpenAdFailedToPlay, "OnAppOpenAdFailedToPlay", [this](Key) {
        SkipsAppOpenAdsOnce = false;
        Rerequest(intervalToRerequest, &AdManager::LoadAppOpenAd);
        Call(appOpen.End().onFailure, Error::FailedToPlay);
    });
    ListenToRevenue(adMediation->OnAppOpenAdRevenuePaid, "OnAppOpenAdRevenuePaid", AdType::AppOpen);
}

void AdManager::OnAppOpenAdHidden() {
    const auto ended = appOpen.End();
    SkipsAppOpenAdsOnce = false;
    Rerequest(intervalToRerequest, &AdManager::LoadAppOpenAd);
    Call(ended.onSuccess);
    Send(Keys::EndAppOpenAdKey, ended.key);
}

void AdManager::RecordImpression(AdType type, const AdRevenue& revenue) {
    data.AddImpression(revenue);
    SaveData();
    const int total = data.GetTotalImpressions(type);
    OnAdImpressed.Invoke(type, total);
    if (type == AdType::Interstitial && std::ranges::count(thresholdsForInterstitialImpressionEvent, total) != 0) {
        AnalyticsManager::Instance().SendUniqueEvent(
            Keys::CreateMilestoneKey(Keys::EventName::InterstitialImpression, total));
    }
    if (type != AdType::Banner && data.GetTotalImpressionsOfFullScreenAds() == ImpressionScoreMilestone) {
        Send(Keys::AdImpression5TimesKey);
    }
    switch (type) {
    case AdType::Interstitial: Send(Keys::CountInterstitialAdKey, total); break;
    case AdType::Rewarded: Send(Keys::CountRewardAdKey, total); break;
    case AdType::AppOpen: Send(Keys::StartAppOpenAdKey, appOpen.key); break;
    case AdType::Banner: break;
    }
}

TimeSpan AdManager::GetTimeSpanFromLastInterstitial() const {
    return Now() - datetimeOnLastInterstitial;
}

TimeSpan AdManager::GetTimeSpanFromLastRewardSuccess() const {
    return Now() - datetimeOnLastRewardSuccess;
}

}  // namespace Cordial::RoverAvizuv::Ads
