/*
 * Declares the release adapter, which translates between the common AdMediation interface and the
 * platform's mediation service. Interstitial and rewarded ads each keep an index into their list
 * of candidate ids, and the Advance and LoadForId methods work on one candidate at a time.
 * App-open ads have two possible sources, the AdMob loader owned here and an interstitial shown in
 * their place, so the app-open queries combine both. Events of the AdMob loader are passed on
 * under the adapter's own app-open events, which spares listeners from knowing the source.
 */
#pragma once

#include "framework/ads/mediation/AdmobAppOpenAds.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/HeaderBiddingService.h"

namespace Cordial::RoverAvizuv::Ads {

/// The adapter of release builds. It asks for a header bid before each format's first load, and tries a format's ad
/// units in turn until one is filled.
class ApplovinAdMediation : public AdMediation {
public:
    using Ids = std::vector<std::string>;

    // An instance for a system other than iOS has to name it, because the default applies without
    // notice.
    explicit ApplovinAdMediation(Platform::OperatingSystem platform = Platform::OperatingSystem::Ios)
        : AdMediation(AdMediationType::ApplovinMax, platform) {}

    void InitSdk() override;
    void UpdateConsentManagementPlatformStatus(Action<bool, ConsentStatus> done) override;
    std::unique_ptr<AdMediation> Clone() const override;

    void LoadBanner(AdPosition position) override;
    // Showing and hiding share one path and differ only in the flag, so a change to banner
    // visibility belongs in SetBannerShown().
    void ShowBanner() override { SetBannerShown(true); }
    void HideBanner() override { SetBannerShown(false); }
    void DestroyBanner() override;

    bool IsInterstitialLoaded() const override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    bool IsRewardedAdLoaded() const override;
    void LoadRewardedAd() override;
    void ShowRewardedAd() override;

    // Looks at the interstitial alone: when only an AdMob app-open ad is ready this is false,
    // although IsAppOpenAdLoaded() is true.
    bool ShouldShowPreAdsDialogForAppOpenAds() const override { return CanShowIntersitialAsAppOpenAd(); }
    bool IsAppOpenAdLoaded() const override { return CanShowAdmobAppOpenAd() || CanShowIntersitialAsAppOpenAd(); }
    void InitAppOpenAd() override;
    void LoadAppOpenAd() override;
    void ShowAppOpenAd() override;

    Ids InterstitialIdCandidates() const;
    Ids RewardedVideoIdCandidates() const;
    std::string CurrentInterstitialId() const;
    std::string CurrentRewardedVideoId() const;

    // Returns a new list and leaves the one passed in untouched.
    static Ids NonEmptyDistinct(const Ids& ids);
    // Counts what NonEmptyDistinct() leaves, so a longer list that it reduces to one id is still a
    // single unit.
    static bool IsMultiAdUnit(const Ids& candidates) { return NonEmptyDistinct(candidates).size() > 1; }
    static Platform::AdMediationService::BannerPosition ConvertToMaxAdPosition(AdPosition position);

private:
    using Report = Platform::AdMediationService::Report;
    using Bid = Platform::HeaderBiddingService::Request;

    // Lies just before index 0, so it cannot be mistaken for a position in a candidate list.
    static constexpr int NoCandidate = -1;

    void SetCallbacks();
    void OnSdkInitialized(const Platform::AdMediationService::Configuration& configuration);
    void ApplyGeography(Platform::AdMediationService::Geography geography);
    /// The candidates of the formats that have more than one.
    Ids MultiUnitIds() const;

    /// Hands the auction's answer to the unit before it loads; without header-bidding ids it loads at once.
    void LoadAfterBid(Bid bid, const std::string& unitId, Action<> load);
    void SetBannerShown(bool shown);
    bool AdvanceInterstitialCandidate();
    bool AdvanceRewardedCandidate();
    void LoadInterstitialForId(const std::string& id, bool isFirstCandidate);
    void LoadRewardedAdForId(const std::string& id, bool isFirstCandidate);

    void OnReport(const Report& report);
    void OnBannerReport(const Report& report);
    void OnInterstitialReport(const Report& report);
    void OnRewardedReport(const Report& report);
    void OnInterstitialEnded(const Report& report);

    // The pointer is tested first, since it stays empty until a loader has been created.
    bool CanShowAdmobAppOpenAd() const { return admobAppOpenAds && admobAppOpenAds->IsAvailable(); }
    bool CanShowIntersitialAsAppOpenAd() const;
    // These two answer whether they showed something.
    bool ShowAdmobAppOpenAd();
    bool ShowInterstitialAsAppOpenAd();

    // What the app-open loader reports, passed on as this adapter's app-open events.
    void OnAdmobAppOpenAdLoaded(Text id) { EmitAppOpenAdLoadedEvent(id); }
    void OnAdmobAppOpenAdShown(Text id) { EmitAppOpenAdShownEvent(id); }
    void OnAdmobAppOpenAdClicked(Text id) const { EmitAppOpenAdClickedEvent(id); }
    void OnAdmobAppOpenAdRevenuePaid(Text id, const AdRevenue& revenue) const { EmitAppOpenAdRevenuePaid(id, revenue); }
    void OnAdmobAppOpenAdHidden(Text id) { EmitAppOpenAdHiddenEvent(id); }
    void OnAdmobAppOpenAdFailedToLoad(Text id, Text error) { EmitAppOpenAdFailedEvent(id, error); }
    void OnAdmobAppOpenAdFailedToPlay(Text id, Text error) { EmitAppOpenAdFailedToPlayEvent(id, error); }

    // Owned by the adapter and destroyed with it. A unique pointer also rules out plain copying of
    // the adapter, so duplicates are made through Clone().
    std::unique_ptr<AdmobAppOpenAds> admobAppOpenAds;
    int interstitialCandidateIndex = NoCandidate;
    int rewardedCandidateIndex = NoCandidate;
    bool isInterstitialShownAsAppOpen = false;
};

}  // namespace Cordial::RoverAvizuv::Ads
