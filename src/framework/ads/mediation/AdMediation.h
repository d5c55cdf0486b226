/*
 * Defines the common face of the ad adapters: unit ids, a state for each format, calls to load and
 * show, and the events through which results come back. Callers add listeners, call InitSdk, then
 * load and show; a derived adapter overrides the virtual calls for its service and reports back
 * through the Emit methods. In this base class loading only marks the state as Loading and showing
 * does nothing, so no ad becomes available without an override or an Emit call.
 */
#pragma once

#include "engine/scene/Event.h"
#include "framework/ads/AdRevenue.h"
#include "framework/consent/ConsentManagementPlatformStatus.h"
#include "platform/Device.h"

namespace Cordial {
class Fields;
}

namespace Cordial::RoverAvizuv::Ads {

/// The text without the white space around it.
std::string TrimmedId(std::string_view id);

/// A set of ad unit ids, and the adapter that loads and shows them through one service. By itself it never has an ad.
class AdMediation : public Object {
public:
    // Idle means that a load may start, and a format returns to it after being hidden or failing.
    // The usual round is Idle, Loading, Loaded, Shown, Idle; a banner skips Loaded.
    enum class AdState { Idle, Loading, Loaded, Shown };
    // AdmobAndInterstitial lets an interstitial stand in when no AdMob app-open ad can be shown.
    enum class AppOpenAdsType { OnlyAdmob, AdmobAndInterstitial };

    using Text = const std::string&;
    using ConsentStatus = Consent::ConsentManagementPlatformStatus;
    // The first text is always the ad unit's id.
    using OnInitedHandler = Event<bool>;
    using OnLoadedHandler = Event<Text>;
    using OnShownHandler = Event<Text>;
    using OnClickedHandler = Event<Text>;
    using OnHiddenHandler = Event<Text>;
    using OnBannerEventHandler = Event<Text>;
    using OnRevenuePaidHandler = Event<Text, const AdRevenue&>;
    using OnReceivedRewaredHandler = Event<Text, const AdReward&>;
    using OnFailedToLoadHandler = Event<Text, Text>;
    using OnFailedToPlayHandler = Event<Text, Text>;

    // The banner and rewarded sizes go into the bid request made ahead of the first load of their
    // format.
    static constexpr int AmazonBannerWidth = 320;
    static constexpr int AmazonBannerHeight = 50;
    static constexpr int AmazonTabletBannerWidth = 728;
    static constexpr int AmazonTabletBannerHeight = 90;
    static constexpr int AmazonRewardedWidth = 320;
    static constexpr int AmazonRewardedHeight = 480;
    // Names of the unit parameter that carries the answer to a bid: this one after success, the
    // next after failure.
    static constexpr const char* AmazonEventResponse = "amazon_ad_response";
    static constexpr const char* AmazonEventError = "amazon_ad_error";

    explicit AdMediation(AdMediationType type = AdMediationType::MopubWaterfall,
                         Platform::OperatingSystem platform = Platform::OperatingSystem::Ios)
        : Type(type), platform(platform) {}

    virtual void Describe(Fields& fields);
    virtual std::string ToString() const;

    // Here success is reported before the call returns, but an override may report later. Wait for
    // OnInitedSdk before loading, since OnInited puts all states back to Idle and would wipe out
    // an earlier Loading mark.
    virtual void InitSdk();
    // The callback gets whether the update succeeded, then the status. It may be empty, so an
    // override has to test it before calling.
    virtual void UpdateConsentManagementPlatformStatus(Action<bool, ConsentStatus> done);

    virtual void InitBanner() { bannerState = AdState::Idle; }
    virtual void LoadBanner(AdPosition /*position*/) { bannerState = AdState::Loading; }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}

    // An override may ask its service instead, so the answer can differ from what
    // interstitialState says.
    virtual bool IsInterstitialLoaded() const { return interstitialState == AdState::Loaded; }
    // Puts the format back to Idle without raising an event.
    virtual void InitInterstitial() { interstitialState = AdState::Idle; }
    virtual void LoadInterstitial() { interstitialState = AdState::Loading; }
    virtual void ShowInterstitial() {}
    virtual void HideInterstitial(float /*delay*/) {}

    virtual bool IsRewardedAdLoaded() const { return rewardedState == AdState::Loaded; }
    virtual void InitRewardedAd() { rewardedState = AdState::Idle; }
    virtual void LoadRewardedAd() { rewardedState = AdState::Loading; }
    virtual void ShowRewardedAd() {}
    virtual void HideRewardedAd(const AdReward& /*reward*/) {}

    virtual bool ShouldShowPreAdsDialogForAppOpenAds() const { return false; }
    virtual bool IsAppOpenAdLoaded() const { return appOpenState == AdState::Loaded; }
    virtual void InitAppOpenAd() { appOpenState = AdState::Idle; }
    virtual void LoadAppOpenAd() { appOpenState = AdState::Loading; }
    virtual void ShowAppOpenAd() {}
    virtual void HideAppOpenAd(float /*delay*/) {}

    /// A banner is shown as soon as it is loaded.
    bool IsBannerLoaded() const { return IsBannerShown(); }
    // Loaded and shown are one state for a banner, because EmitBannerLoadedEvent goes straight to
    // Shown.
    bool IsBannerShown() const { return bannerState == AdState::Shown; }
    bool IsInterstitialShown() const { return interstitialState == AdState::Shown; }
    bool IsRewardedAdShown() const { return rewardedState == AdState::Shown; }

    // An id made of blanks becomes empty, and empty ids are skipped when candidates are tried.
    // Trim before InitSdk, or the blanks would be passed on as a real id.
    void Trim();
    /// A fresh adapter with the same ids; null, and an error, for a type that cannot be cloned.
    virtual std::unique_ptr<AdMediation> Clone() const;

    // Each of these brings its format's state up to date, and then raises its event.
    void OnInited(bool success);
    void EmitBannerLoadedEvent(Text id) { Emit(bannerState, AdState::Shown, OnBannerLoaded, id); }
    // Clicks, expansion, collapse and revenue leave the state as it is, which is why these methods
    // can be const.
    void EmitBannerClickedEvent(Text id) const { OnBannerClicked.Invoke(id); }
    void EmitBannerExpandedEvent(Text id) const { OnBannerExpanded.Invoke(id); }
    void EmitBannerCollapsedEvent(Text id) const { OnBannerCollapsed.Invoke(id); }
    void EmitBannerRevenuePaid(Text id, const AdRevenue& revenue) const { OnBannerRevenuePaid.Invoke(id, revenue); }
    void EmitBannerFailedEvent(Text id, Text error);

    void EmitInterstitialLoadedEvent(Text id) { Emit(interstitialState, AdState::Loaded, OnInterstitialLoaded, id); }
    void EmitInterstitialShownEvent(Text id) { Emit(interstitialState, AdState::Shown, OnInterstitialShown, id); }
    void EmitInterstitialClickedEvent(Text id) const { OnInterstitialClicked.Invoke(id); }
    // Hidden ends the round. The state is Idle by the time listeners run, so one of them may load
    // the next ad right there.
    void EmitInterstitialHiddenEvent(Text id) { Emit(interstitialState, AdState::Idle, OnInterstitialHidden, id); }
    void EmitInterstitialRevenuePaid(Text id, const AdRevenue& revenue) const;
    // Both kinds of failure return the format to Idle; the separate events let a listener tell a
    // failed load from a failed play.
    void EmitInterstitialFailedEvent(Text id, Text error) { Fail(interstitialState, OnInterstitialFalied, id, error); }
    void EmitInterstitialFailedToPlayEvent(Text id, Text error);

    void EmitRewardedAdLoadedEvent(Text id) { Emit(rewardedState, AdState::Loaded, OnRewardedAdLoaded, id); }
    void EmitRewardedAdShownEvent(Text id) { Emit(rewardedState, AdState::Shown, OnRewardedAdShown, id); }
    void EmitRewardedAdClickedEvent(Text id) const { OnRewardedAdClicked.Invoke(id); }
    void EmitRewardedAdHiddenEvent(Text id) { Emit(rewardedState, AdState::Idle, OnRewardedAdHidden, id); }
    // A reward does not end the round: the state stays as it is until the ad is hidden or fails.
    void EmitRewardedAdReceivedRewardEvent(Text id, const AdReward& reward) const;
    void EmitRewardedAdRevenuePaid(Text id, const AdRevenue& revenue) const;
    void EmitRewardedAdFailedEvent(Text id, Text error) { Fail(rewardedState, OnRewardedAdFailed, id, error); }
    void EmitRewardedAdFailedToPlayEvent(Text id, Text error);

    void EmitAppOpenAdLoadedEvent(Text id) { Emit(appOpenState, AdState::Loaded, OnAppOpenAdLoaded, id); }
    void EmitAppOpenAdShownEvent(Text id) { Emit(appOpenState, AdState::Shown, OnAppOpenAdShown, id); }
    void EmitAppOpenAdClickedEvent(Text id) const { OnAppOpenAdClicked.Invoke(id); }
    void EmitAppOpenAdHiddenEvent(Text id) { Emit(appOpenState, AdState::Idle, OnAppOpenAdHidden, id); }
    void EmitAppOpenAdRevenuePaid(Text id, const AdRevenue& revenue) const;
    void EmitAppOpenAdFailedEvent(Text id, Text error) { Fail(appOpenState, OnAppOpenAdFailed, id, error); }
    void EmitAppOpenAdFailedToPlayEvent(Text id, Text error) { Fail(appOpenState, OnAppOpenAdFailedToPlay, id, error); }

    AdMediationType Type;
    Platform::OperatingSystem platform;
    AppOpenAdsType AppOpenAdsStyle = AppOpenAdsType::OnlyAdmob;
    // Stays Undefined until initialising or a consent update settles it.
    ConsentStatus consentManagementPlatformStatus = ConsentStatus::Undefined;
    bool ShouldShowFernbaseBannerBackground = false;
    bool UsesMultiAdUnitLoading = true;  ///< False leaves only the third id of a format in use.

    std::string BannerId;
    // Where several units are in use, the ids are tried in this order and an empty one is skipped.
    std::string InterstitialId;
    std::string InterstitialId2;
    std::string InterstitialId3;
    std::string RewardedVideoId;
    std::string RewardedVideoId2;
    std::string RewardedVideoId3;

    // The bool tells whether initialising succeeded; it is raised in both cases.
    OnInitedHandler OnInitedSdk;

    OnLoadedHandler OnBannerLoaded;
    OnClickedHandler OnBannerClicked;
    OnBannerEventHandler OnBannerExpanded;
    OnBannerEventHandler OnBannerCollapsed;
    OnRevenuePaidHandler OnBannerRevenuePaid;
    OnFailedToLoadHandler OnBannerFailed;

    OnLoadedHandler OnInterstitialLoaded;
    OnShownHandler OnInterstitialShown;
    OnClickedHandler OnInterstitialClicked;
    OnHiddenHandler OnInterstitialHidden;
    OnRevenuePaidHandler OnInterstitialRevenuePaid;
    OnFailedToLoadHandler OnInterstitialFalied;
    OnFailedToPlayHandler OnInterstitialFailedToPlay;

    OnLoadedHandler OnRewardedAdLoaded;
    OnShownHandler OnRewardedAdShown;
    OnClickedHandler OnRewardedAdClicked;
    OnHiddenHandler OnRewardedAdHidden;
    OnReceivedRewaredHandler OnRewardedAdReceivedReward;
    OnRevenuePaidHandler OnRewardedAdRevenuePaid;
    OnFailedToLoadHandler OnRewardedAdFailed;
    OnFailedToPlayHandler OnRewardedAdFailedToPlay;

    OnLoadedHandler OnAppOpenAdLoaded;
    OnShownHandler OnAppOpenAdShown;
    OnClickedHandler OnAppOpenAdClicked;
    OnHiddenHandler OnAppOpenAdHidden;
    OnRevenuePaidHandler OnAppOpenAdRevenuePaid;
    OnFailedToLoadHandler OnAppOpenAdFailed;
    OnFailedToPlayHandler OnAppOpenAdFailedToPlay;

protected:
    /// A new T with this one's type, platform and first id of each format.
    template <class T>
    std::unique_ptr<T> CloneAs() const {
        // T needs a constructor that takes the platform alone, so Type is set afterwards. Second
        // and third ids, states and listeners are not carried over: an adapter that uses more ids
        // copies them itself, and the clone has to be initialised and given listeners of its own.
        auto clone = std::make_unique<T>(platform);
        clone->Type = Type;
        clone->BannerId = BannerId;
        clone->InterstitialId = InterstitialId;
        clone->RewardedVideoId = RewardedVideoId;
        return clone;
    }

    // The states are written by the Emit methods, by OnInited and by the adapters. Adapters that
    // load only from Idle rely on them to turn away a second request while one is running.
    AdState bannerState = AdState::Idle;
    AdState interstitialState = AdState::Idle;
    AdState rewardedState = AdState::Idle;
    AdState appOpenState = AdState::Idle;
    // Each flag is true until the first load of its format, the one load that may wait for a bid.
    // OnInited does not set them again.
    bool isFirstLoadForBanner = true;
    bool isFirstLoadForInterstitial = true;
    bool isFirstLoadForRewarded = true;

private:
    // Taking the state by reference lets one body serve all formats. The caller must pair a state
    // with an event of the same format, as the types are alike and the compiler cannot catch a
    // mix-up.
    static void Emit(AdState& state, AdState next, const Event<Text>& event, Text id);
    static void Fail(AdState& state, const Event<Text, Text>& event, Text id, Text error);
};

}  // namespace Cordial::RoverAvizuv::Ads
