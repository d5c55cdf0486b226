/*
 * Runs the life of one AdMob app-open ad from loading through showing to release, and passes each
 * step on as an event with the unit id. A loaded ad is good for four hours, after which the next
 * Load replaces it. When a load fails or a shown ad ends, the ad is released and the state set to
 * Idle before the event goes out, so a listener can call Load straight away.
 */
#include "framework/ads/mediation/AdmobAppOpenAds.h"

#include "framework/ads/AdManager.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::Ads {
namespace {

using State = AdMediation::AdState;

constexpr double MicrosInUnit = 1'000'000;
constexpr const char* NoAdError = "AdMob AppOpenAd is null.";

const std::string& UnitId() {
    return AdManager::Instance().AdmobAppOpenAdId();
}

}  // namespace

bool AdmobAppOpenAds::IsAvailable() const {
    return appOpenAd && Runtime::Host().clock->Now() < expireTime;
}

void AdmobAppOpenAds::Load() {
    // Age counts only in Loaded. An ad loaded at 09:00 is kept at 12:59 and replaced from 13:00
    // on, while one on screen is left alone however old it is.
    const bool hasExpired = state == State::Loaded && !IsAvailable();
    if (state != State::Idle && !hasExpired) {
        return;
    }
    Destroy();
    if (UnitId().empty()) {
        OnFailedToLoad.Invoke(UnitId(), "Ad Unit ID must not be empty.");
        return;
    }
    state = State::Loading;
    // The answer may come after this object is gone, so the Ref is tested before use.
    Runtime::Host().Service<Platform::AppOpenAdService>().Load(
        UnitId(), [self = Ref<AdmobAppOpenAds>(this)](auto ad, const auto& error) {
            if (self) {
                self->OnLoadEnded(std::move(ad), error);
            }
        });
}

void AdmobAppOpenAds::OnLoadEnded(std::shared_ptr<Platform::AppOpenAd> ad, const std::optional<std::string>& error) {
    // An error counts as failure even if an ad came with it; a missing ad without an error gets
    // the stock text.
    if (!ad || error) {
        Destroy();
        OnFailedToLoad.Invoke(UnitId(), error.value_or(NoAdError));
        return;
    }
    appOpenAd = std::move(ad);
    appOpenAd->listener = {.onOpened = [this] { OnAdFullScreenContentOpened(); },
                           .onClicked = [this] { OnAdClicked(); },
                           .onPaid = [this](const auto& value) { OnAdPaid(value); },
                           .onClosed = [this] { OnAdFullScreenContentClosed(); },
                           .onFailed = [this](const auto& reason) { OnAdFullScreenContentFailed(reason); }};
    state = State::Loaded;
    expireTime = Runtime::Host().clock->Now() + Lifetime;
    OnLoaded.Invoke(UnitId());
}

void AdmobAppOpenAds::Show() {
    // Shows whatever ad is held, whatever its age; IsAvailable is the call that checks expiry.
    if (appOpenAd) {
        appOpenAd->Show();
    } else {
        OnFailedToLoad.Invoke(UnitId(), "AdMob AppOpenAd is not loaded yet.");
    }
}

void AdmobAppOpenAds::Destroy() {
    appOpenAd.reset();
    state = State::Idle;
}

void AdmobAppOpenAds::OnAdFullScreenContentOpened() {
    state = State::Shown;
    OnShown.Invoke(UnitId());
}

void AdmobAppOpenAds::OnAdClicked() const {
    OnClicked.Invoke(UnitId());
}

void AdmobAppOpenAds::OnAdPaid(const Platform::AppOpenAd::Value& value) const {
    // Micros are millionths of the currency unit, so 2500 become 0.0025. The ad must still be held
    // here, since its source names are read from it.
    AdRevenue revenue(static_cast<double>(value.micros) / MicrosInUnit, value.currencyCode, appOpenAd->AdSourceName(),
                      AdType::AppOpen, appOpenAd->AdSourceInstanceName(), UnitId(), value.precision);
    revenue.SetAdFormat("APPOPEN");
    OnRevenuePaid.Invoke(UnitId(), revenue);
}

void AdmobAppOpenAds::OnAdFullScreenContentClosed() {
    Destroy();
    OnHidden.Invoke(UnitId());
}

void AdmobAppOpenAds::OnAdFullScreenContentFailed(const std::optional<std::string>& error) {
    Destroy();
    OnFailedToPlay.Invoke(UnitId(), error.value_or(NoAdError));
}

}  // namespace Cordial::RoverAvizuv::Ads
