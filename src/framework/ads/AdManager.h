#pragma once

#include "engine/math/Color.h"
#include "framework/ads/AdData.h"
#include "framework/ads/mediation/AdMediation.h"
#include "framework/collections/PriorityQueue.h"
#include "framework/core/SettingsObject.h"
#include "framework/values/UnityTimeSpan.h"

#include <map>
#include <optional>

namespace Cordial::RoverAvizuv::Conditions {
class Condition;
}

namespace Cordial::RoverAvizuv::Ads {

namespace UI {
class BannerBackground;
class PreAdsDialog;
}  // namespace UI

/// The one way to advertising: it chooses the adapter, paces the loads, gates the shows and keeps the totals.
/// Any callback may be empty. A refusal is reported inside the call; everything else on a later tick.
class AdManager : public SettingsObject<AdManager> {
public:
    enum class Error {
        None,
        NotAvailable,
        NotDecidedConsent,
        NotInternetReachable,
        NotInitedYet,
        FailedToLoad,
        FailedToPlay,
        NotLoadedYet,
        SkippedByUser,
        SkippedByConditionToShow = 10
    };

    /// Which ads a development build shows.
    enum class AdMode { MediationTestAds, SameAsRelease, PrefabDummy };

    /// The header-bidding ids of one platform.
    struct AmazonAdIds {
        void Describe(Fields& fields);
        bool IsValid() const { return !AppId.empty(); }
        AmazonAdIds& Trim();

        std::string AppId;
        std::string BannerId;
        std::string TabletBannerId;
        std::string InterstitialId;
        std::string RewardedId;
    };

    /// The adapter when no other fits: it starts at once and never has an ad.
    class UnexpectedAdMediaiton : public AdMediation {
    public:
        UnexpectedAdMediaiton();
    };

    using AdData = Ads::AdData;
    using Key = const std::string&;
    using OnFailure = Action<Error>;
    using OnReward = Action<const AdReward&>;
    using ConsentStatus = Consent::ConsentManagementPlatformStatus;
    using AdImpressedEventHandler = Event<AdType, int>;
    using BannerEventHandler = Event<>;
    using AppOpenEventHandler = Event<>;

    static constexpr const char* DefaultBannerAdKey = "default_banner";
    static constexpr const char* DefaultInterstitialAdKey = "default_interstitial";
    static constexpr const char* DefaultRewardBasedVideoAdKey = "default_reward";
    static constexpr const char* DefaultAppOpenAdKey = "default_appopen";
    static constexpr const char* UsesApplovinMultiAdUnitLoadingRemoteConfigKey = "uses_applovin_multi_ad_unit_loading";
    static constexpr const char* AdDataKey = "AdData";
    // The application ids of our demo app, for a build whose settings give none.
    static constexpr const char* DemoAdmobAppIdForAndroid = "demo-publisher~1";
    static constexpr const char* DemoAdmobAppIdForIos = "demo-publisher~2";

    AdManager();
    ~AdManager() override;

    void Describe(Fields& fields) override;
    void Init() override;

    // Start-up, in this order.
    void FetchAndApplyRemoteConfigForAdUnitLoading(Action<> done);
    /// Starts the service once; every caller is told how that went.
    void InitAdMediation(Action<bool> done = {});
    void InitAdUnits();

    bool IsInitingAdMediation() const { return adMediation && !sdkResult; }
    /// Also after a start that failed.
    bool IsInitedAdMediation() const { return sdkResult.has_value(); }
    bool IsInitedAdUnits() const { return isInitedAdUnits; }
    /// Null until InitAdMediation has chosen one.
    AdMediation* Mediation() const { return adMediation; }
    /// False for the dummy and the fallback adapter, whose start asks the player nothing and so is no consent.
    bool HasRealMediation() const { return adMediation && adMediation->Type != AdMediationType::Dummy; }
    bool ShouldUseDummyInterstitialAds() const;

    ConsentStatus ConsentManagementPlatformStatus() const;
    void UpdateConsentManagementPlatformStatus(Action<bool, ConsentStatus> done);
    void GetAdversitingID(Action<const std::string&> onGotId) const;

    bool IsAvailable() const { return isAvailable; }
    AdMediationType MediationType() const { return mediationType; }
    bool UsesBanner() const { return usesBanner; }
    bool UsesInterstitial() const { return usesInterstitial; }
    bool UsesRewardBasedVideo() const { return usesRewardBasedVideo; }
    bool UsesAppOpenAds() const { return usesAppOpenAds; }
    AdPosition BannerPosition() const { return bannerPosition; }
    const Color& BannerBackgroundColor() const { return bannerBackgroundColor; }
    const std::string& AdmobAppIdForAndroid() const { return admobAppIdForAndroid; }
    const std::string& AdmobAppIdForIos() const { return admobAppIdForIos; }
    const std::string& AdmobAppOpenAdId() const { return admobAppOpenAdIdForAndroid; }
    const AmazonAdIds& GetAmazonAdIds() const;
    const std::vector<int>& ThresholdsForInterstitialImpressionEvent() const {
        return thresholdsForInterstitialImpressionEvent;
    }
    void TrimAll();

    // Each view is made on first use; null, and an error, without its template.
    UI::BannerBackground* BannerBackground();
    UI::PreAdsDialog* PreAdsDialog();

    // These only queue a request. One request is served at each turn of the load loop.
    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpenAd();

    void ShowBanner(Action<> onSuccess = {}, OnFailure onFailure = {});
    void ShowBanner(AdPosition position, Action<> onSuccess = {}, OnFailure onFailure = {});
    void ShowBannerWithKey(Key key, Action<> onSuccess = {}, OnFailure onFailure = {});
    /// The position stays for later shows.
    void ShowBannerWithKey(Key key, AdPosition position, Action<> onSuccess = {}, OnFailure onFailure = {});
    void HideBanner();
    void DestroyBanner();
    bool IsBannerShown() const { return adMediation && adMediation->IsBannerShown(); }

    // A newer show of a format replaces the callbacks of one that has not ended.
    void ShowInterstitial(Action<> onSuccess = {}, OnFailure onFailure = {}, Action<> onStart = {});
    void ShowInterstitialWithKey(Key key, Action<> onSuccess = {}, OnFailure onFailure = {}, Action<> onStart = {});
    void ShowInterstitialWithDialog(Action<> onSuccess = {}, OnFailure onFailure = {}, Action<> onStart = {});
    void ShowInterstitialWithDialog(Key key, Action<> onSuccess = {}, OnFailure onFailure = {}, Action<> onStart = {});
    Error EnsureCanShowInterstitial(Key key = DefaultInterstitialAdKey) const;
    bool IsInterstitialLoaded() const { return adMediation && adMediation->IsInterstitialLoaded(); }

    void ShowRewardBasedVideo(OnReward onSuccess = {}, OnFailure onFailure = {}, Action<> onStart = {});
    void ShowRewardBasedVideoWithKey(Key key, OnReward onSuccess = {}, OnFailure onFailure = {}, Action<> onStart = {});
    bool IsRewardBasedVideoLoaded() const { return adMediation && adMediation->IsRewardedAdLoaded(); }

    void ShowAppOpenAd(Action<> onSuccess = {}, OnFailure onFailure = {}, Action<> onStart = {});
    void ShowAppOpenAdWithKey(Key key, Action<> onSuccess = {}, OnFailure onFailure = {}, Action<> onStart = {});
    void ShowAppOpenAdWithDialog(Action<> onSuccess = {}, OnFailure onFailure = {}, Action<> onStart = {});
    void ShowAppOpenAdWithDialog(Key key, Action<> onSuccess = {}, OnFailure onFailure = {}, Action<> onStart = {});
    Error EnsureCanShowAppOpenAd(Key key = DefaultAppOpenAdKey) const;
    bool IsAppOpenAdLoaded() const { return adMediation && adMediation->IsAppOpenAdLoaded(); }
    bool ShowsAppOpenAds() const { return showsAppOpenAds; }
    void SetShowsAppOpenAds(bool shows);
    bool ShouldShowPreAdsDialogForAppOpenAds() const;
    void SetAppOpenAdsStyle(AdMediation::AppOpenAdsType style);

    // Only dummy ads can be closed from here.
    void HideInterstitial();
    void HideRewardBasedVideo();
    void HideAppOpen();

    /// An empty key or a null condition changes nothing.
    void SetConditionToShow(Key key, std::shared_ptr<const Conditions::Condition> condition, bool isInternal = false);
    void SetDefaultConditions();
    /// True for a key without a condition.
    bool ShouldShowAd(Key key) const;

    int GetTotalImpressions(AdType type) const { return data.GetTotalImpressions(type); }
    int GetTotalImpressionsOfBanners() const { return data.TotalImpressionsOfBanners; }
    int GetTotalImpressionsOfInterstitials() const { return data.TotalImpressionsOfInterstitials; }
    int GetTotalImpressionsOfRewardedVideos() const { return data.TotalImpressionsOfRewardedVideos; }
    int GetTotalImpressionsOfAppOpenAds() const { return data.TotalImpressionsOfAppOpenAds; }
    double GetTotalAdRevenue() const { return data.GetTotalAdRevenue(); }
    double GetTotalAdRevenue(AdType type) const { return data.GetTotalAdRevenue(type); }
    double GetCPM(AdType type) const { return data.GetCostPerMille(type); }
    std::string GetAdRevenueSummary() const { return data.ToString(); }
    // Some two thousand years until there has been one in this run.
    TimeSpan GetTimeSpanFromLastInterstitial() const;
    TimeSpan GetTimeSpanFromLastRewardSuccess() const;
    int GetTotalGamesOnLastInterstitial() const { return totalGamesOnLastInterstitial; }
    void SaveData() const;
    /// Only in a development build.
    void ResetData();

    std::string AppLovinSdkKey;
    bool UsesApplovinConsentFlow = true;
    bool SkipsAppOpenAdsOnce = false;  ///< The next return from the background shows no ad.

    AdImpressedEventHandler OnAdImpressed;  ///< With the format's new total.
    BannerEventHandler OnBannerExpanded;
    BannerEventHandler OnBannerCollapsed;
    // Raised only around ShowAppOpenAdWithDialog.
    AppOpenEventHandler OnAppOpenStarted;
    AppOpenEventHandler OnAppOpenEnded;

private:
    struct IdSets;

    /// The latest accepted show of a format.
    template <class OnSuccess>
    struct Showing {
        std::string key;
        OnSuccess onSuccess;
        OnFailure onFailure;
        bool isClicked = false;

        /// Hands the callbacks over before one runs, since it may begin the next show.
        Showing End() { return std::exchange(*this, {.key = key}); }
    };

    template <class... Args>
    static void Call(const Action<Args...>& callback, std::type_identity_t<Args>... args) {
        if (callback) {
            callback(args...);
        }
    }

    void ApplyMultiAdUnitLoading();
    AdMediation& ChooseMediation();
    AdMediation& CreateDummyMediation();
    void ShowLog(std::string message) const;

    void QueueLoad(int priority, Action<> load);
    void AdLoadCorutine();
    void Rerequest(const UnityTimeSpan& wait, void (AdManager::*load)());

    Error CheckAccess(bool isUsed) const;
    Error CheckRewardBasedVideo(Key key) const;
    void OnResume(TimeSpan away);
    void OnBannerLoaded();
    void OnInterstitialHidden();
    void OnRewardedAdHidden();
    void OnAppOpenAdHidden();

    void ListenToBanner();
    void ListenToInterstitial();
    void ListenToRewardedAd();
    void ListenToAppOpenAd();
    // These log the event, and react to it in the next frame, outside the service's own call.
    void Listen(Event<Key>& event, std::string name, Action<> react = {});
    void Listen(Event<Key, Key>& event, std::string name, Action<Key> react);
    void ListenToRevenue(AdMediation::OnRevenuePaidHandler& event, std::string name, AdType type);
    void RecordImpression(AdType type, const AdRevenue& revenue);
    void EventShowInterstitial() const;

    bool isAvailable = true;
    UnityTimeSpan intervalToRerequest = UnityTimeSpan::CreateFromTotalSeconds(1);
    UnityTimeSpan intervalToRerequestForFailed = UnityTimeSpan::CreateFromTotalSeconds(10);
    UnityTimeSpan intervalInitialAdLoadCorutine = UnityTimeSpan::CreateFromTotalSeconds(5);
    UnityTimeSpan intervalAdLoadCorutine = UnityTimeSpan::CreateFromTotalSeconds(5);
    bool setsDefaultConditions = true;
    AdMediationType mediationType = AdMediationType::ApplovinMax;
    std::unique_ptr<IdSets> idSets;
    bool usesBanner = true;
    bool showsBannerOnOpen = true;
    AdPosition bannerPosition = AdPosition::BottomCenter;
    Color bannerBackgroundColor;
    bool usesInterstitial = true;
    bool usesRewardBasedVideo = true;
    bool usesAppOpenAds = false;
    bool showsAppOpenAds = false;
    std::string admobAppOpenAdIdForAndroid;
    std::string admobAppOpenAdIdForIos;
    std::string admobAppIdForAndroid = DemoAdmobAppIdForAndroid;
    std::string admobAppIdForIos = DemoAdmobAppIdForIos;
    AmazonAdIds amazonAdIdsForAndroid;
    AmazonAdIds amazonAdIdsForIos;
    // The greatest is loaded first.
    int loadPriorityBanner = 1;
    int loadPriorityInterstitial = 2;
    int loadPriorityReward = 3;
    int loadPriorityAppOpen = 4;
    std::vector<int> thresholdsForInterstitialImpressionEvent;
    bool usesApplovinMultiAdUnitLoading = true;
    bool showsDebugLog = false;
    AdMode modeInDevelopmentBuild = AdMode::PrefabDummy;
    bool initsMainMediationSdkInDummyAdMediation = false;
    // Names of templates, which are not read until their view is needed.
    std::string bannerBackgroundPrefab;
    std::string preAdsDialogPrefab;
    std::string dummyInsterstitialAdsPrefab;

    AdMediation* adMediation = nullptr;  ///< One of the id sets, or the dummy.
    std::unique_ptr<AdMediation> dummyMediation;
    std::optional<bool> sdkResult;
    bool isInitedAdUnits = false;
    AdData data;
    Collections::PriorityQueue<Collections::PriorityAction> AdLoadQueue;
    std::map<std::string, std::shared_ptr<const Conditions::Condition>> conditionsToShow;
    Ref<UI::BannerBackground> bannerBackground;
    Ref<UI::PreAdsDialog> preAdsDialog;

    Showing<Action<>> banner;
    Showing<Action<>> interstitial;
    Showing<OnReward> rewarded;
    Showing<Action<>> appOpen;
    std::optional<AdReward> reward;
    DateTime datetimeOnLastInterstitial = MinDateTime;
    DateTime datetimeOnLastRewardSuccess = MinDateTime;
    int totalGamesOnLastInterstitial = 0;
};

}  // namespace Cordial::RoverAvizuv::Ads
