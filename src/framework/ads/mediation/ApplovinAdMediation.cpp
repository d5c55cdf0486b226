/*
 * Drives AppLovin MAX for banners, interstitials and rewarded ads, and adds AdMob for app-open
 * ads. InitSdk registers the listeners and starts the SDK; reports then come back through
 * OnReport, which sorts them by format and turns them into the base class events. Interstitial and
 * rewarded formats have up to three ids: a failed load moves on to the next, and the failure is
 * raised only when none is left. The first load of a format may wait for an Amazon bid. An
 * interstitial can also stand in for an app-open ad, and a flag remembers this until it ends.
 */
#include "framework/ads/mediation/ApplovinAdMediation.h"

#include "engine/assets/Fields.h"
#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsServices.h"
#include "platform/Host.h"

#include <fmt/format.h>

namespace Cordial::RoverAvizuv::Ads {
namespace {

using Service = Platform::AdMediationService;
using Format = Service::Format;
using Kind = Service::Report::Kind;
using Ids = ApplovinAdMediation::Ids;

Service& Sdk() {
    return Runtime::Host().Service<Service>();
}

Platform::HeaderBiddingService& Bidding() {
    return Runtime::Host().Service<Platform::HeaderBiddingService>();
}

Ids Joined(Ids first, const Ids& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// After the last candidate has failed the index is past the end, and the first id is given
// instead. The list must not be empty; the two methods that supply it return one or three ids,
// blank ones included.
std::string CandidateAt(const Ids& candidates, int index) {
    return index >= 0 && index < std::ssize(candidates) ? candidates[index] : candidates.front();
}

/// Moves on to the next candidate that is not empty. False when there is none.
bool Advance(const Ids& candidates, int& index) {
    // Steps before it looks, so a call never stays on the current candidate. With {"a", "", "c"}
    // and index 0 it passes over 1 and stops at 2; the next call reaches 3 and returns false,
    // leaving the index past the end.
    do {
        ++index;
    } while (index < std::ssize(candidates) && candidates[index].empty());
    return index < std::ssize(candidates);
}

Service::Rgba Packed(const Color& color) {
    Service::Rgba packed = 0;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Red ends up in the highest byte and alpha in the lowest: opaque red (1, 0, 0, 1) gives
        // 0xFF0000FF. Clamping keeps a channel above 1 from spilling into its neighbour, and
        // rounding turns 0.5 into 128.
        packed = packed << 8U | static_cast<Service::Rgba>(std::lround(Clamp01(channel) * 255));
    }
    return packed;
}

// MAX reports revenue in US dollars, hence the fixed currency.
AdRevenue RevenueOf(const Service::AdInfo& info, AdType type) {
    AdRevenue revenue(info.revenue, "USD", info.networkName, type, info.adUnitId, info.placement,
                      info.revenuePrecision);
    revenue.SetAdFormat(info.adFormat);
    return revenue;
}

// Meant for the two failure kinds, as anything but LoadFailed is labelled a failed play. "No fill"
// on loading becomes "FailedToLoad:No fill".
std::string ErrorOf(const Service::Report& report) {
    return (report.kind == Kind::LoadFailed ? "FailedToLoad:" : "FailedToPlay:") + report.message;
}

}  // namespace

void ApplovinAdMediation::InitSdk() {
    ShouldShowFernbaseBannerBackground = false;
    // The listeners go in before Initialize, so that its answer cannot be missed.
    SetCallbacks();
    const AdManager& ads = AdManager::Instance();
    // LoadAfterBid makes the same test, so no bid is requested unless this service was
    // initialised.
    if (ads.GetAmazonAdIds().IsValid()) {
        Bidding().Initialize(ads.GetAmazonAdIds().AppId);
    }
    Sdk().SetSdkKey(ads.AppLovinSdkKey);
    // The SDK reads this setting when it starts, so it has to come before Initialize. Ids are
    // joined with commas, as in "a,b", and the parameter is left out when there are none.
    if (const Ids ids = MultiUnitIds(); !ids.empty()) {
        Sdk().SetExtraParameter("disable_b2b_ad_unit_ids", fmt::format("{}", fmt::join(ids, ",")));
    }
    Sdk().Initialize(
        NonEmptyDistinct(Joined(Joined({BannerId}, InterstitialIdCandidates()), RewardedVideoIdCandidates())));
}

void ApplovinAdMediation::SetCallbacks() {
    if (Analytics::AnalyticsServices::IsDemoBundleId()) {
        Sdk().SetVerboseLogging(true);
    }
    // The listeners may outlive this adapter, so they hold a Ref and do nothing once it is gone.
    const Ref<ApplovinAdMediation> self = this;
    Sdk().AddInitListener([self](const Service::Configuration& configuration) {
        if (self) {
            self->OnSdkInitialized(configuration);
        }
    });
    Sdk().AddReportListener([self](const Report& report) {
        if (self) {
            self->OnReport(report);
        }
    });
}

void ApplovinAdMediation::OnSdkInitialized(const Service::Configuration& configuration) {
    if (Analytics::AnalyticsServices::IsDemoBundleId()) {
        Log::Info("SUCCESS: {}, COUNTRY: {}, CPM: {}", configuration.isSuccess, configuration.countryCode,
                  EnumName(configuration.geography));
        Sdk().ShowMediationDebugger();
    }
    ApplyGeography(configuration.geography);
    // These units have their own fallback in the LoadFailed branches below, so the SDK's retries
    // of the same id are turned off. This comes before OnInited, whose listeners may load at once.
    for (const std::string& id : MultiUnitIds()) {
        Sdk().SetUnitParameter(id, "disable_auto_retries", "true");
    }
    OnInited(configuration.isSuccess);
}

void ApplovinAdMediation::ApplyGeography(Service::Geography geography) {
    switch (geography) {
    case Service::Geography::Unknown: consentManagementPlatformStatus = ConsentStatus::Undefined; break;
    case Service::Geography::Gdpr: consentManagementPlatformStatus = ConsentStatus::Obtained; break;
    case Service::Geography::Other: consentManagementPlatformStatus = ConsentStatus::NotRequired; break;
    }
}

void ApplovinAdMediation::UpdateConsentManagementPlatformStatus(Action<bool, ConsentStatus> done) {
    // On error the stored status keeps its earlier value while the callback is told Undefined. If
    // the adapter is gone when the flow ends, the callback is not called.
    Sdk().ShowConsentFlowForExistingUser([self = Ref<ApplovinAdMediation>(this), done](const auto& error) {
        if (!self) {
            return;
        }
        if (!error) {
            self->ApplyGeography(Sdk().CurrentConfiguration().geography);
        }
        if (done) {
            done(!error, error ? ConsentStatus::Undefined : self->consentManagementPlatformStatus);
        }
    });
}

// CloneAs brings only the first id of each format. The flag must be copied too: left at its
// default of true, it would make the clone try all three ids where this adapter uses only the
// third.
std::unique_ptr<AdMediation> ApplovinAdMediation::Clone() const {
    auto clone = CloneAs<ApplovinAdMediation>();
    clone->InterstitialId2 = InterstitialId2;
    clone->InterstitialId3 = InterstitialId3;
    clone->RewardedVideoId2 = RewardedVideoId2;
    clone->RewardedVideoId3 = RewardedVideoId3;
    clone->UsesMultiAdUnitLoading = UsesMultiAdUnitLoading;
    return clone;
}

// With the flag off the third id is the whole list, so index 0 then means InterstitialId3. Empty
// ids stay in and are skipped by Advance.
Ids ApplovinAdMediation::InterstitialIdCandidates() const {
    return UsesMultiAdUnitLoading ? Ids{InterstitialId, InterstitialId2, InterstitialId3} : Ids{InterstitialId3};
}

Ids ApplovinAdMediation::RewardedVideoIdCandidates() const {
    return UsesMultiAdUnitLoading ? Ids{RewardedVideoId, RewardedVideoId2, RewardedVideoId3} : Ids{RewardedVideoId3};
}

std::string ApplovinAdMediation::CurrentInterstitialId() const {
    return CandidateAt(InterstitialIdCandidates(), interstitialCandidateIndex);
}

std::string ApplovinAdMediation::CurrentRewardedVideoId() const {
    return CandidateAt(RewardedVideoIdCandidates(), rewardedCandidateIndex);
}

bool ApplovinAdMediation::AdvanceInterstitialCandidate() {
    return Advance(InterstitialIdCandidates(), interstitialCandidateIndex);
}

bool ApplovinAdMediation::AdvanceRewardedCandidate() {
    return Advance(RewardedVideoIdCandidates(), rewardedCandidateIndex);
}

Ids ApplovinAdMediation::NonEmptyDistinct(const Ids& ids) {
    Ids kept;
    for (const std::string& id : ids) {
        // Keeps the first of equal ids and the given order: {"b", "", "i", "b"} gives {"b", "i"}.
        // The linear search is enough for the seven ids there can be at most.
        if (!id.empty() && std::ranges::find(kept, id) == kept.end()) {
            kept.push_back(id);
        }
    }
    return kept;
}

Ids ApplovinAdMediation::MultiUnitIds() const {
    // Each format is tested by itself, so one can contribute its ids while the other does not.
    const auto ifMulti = [](const Ids& candidates) { return IsMultiAdUnit(candidates) ? candidates : Ids(); };
    return NonEmptyDistinct(Joined(ifMulti(InterstitialIdCandidates()), ifMulti(RewardedVideoIdCandidates())));
}

Service::BannerPosition ApplovinAdMediation::ConvertToMaxAdPosition(AdPosition position) {
    using enum Service::BannerPosition;
    switch (position) {
    case AdPosition::TopLeft: return TopLeft;
    case AdPosition::TopCenter: return TopCenter;
    case AdPosition::TopRight: return TopRight;
    case AdPosition::BottomLeft: return BottomLeft;
    case AdPosition::BottomCenter: return BottomCenter;
    case AdPosition::BottomRight: return BottomRight;
    default: return Centered;
    }
}

// Runs the load either now or once the bid has been answered. A failed bid does not stop the ad:
// its answer is attached to the unit under the error name and the load follows. The parameter is
// set first so that the SDK has it when the request goes out. If the adapter goes away in the
// meantime the load is dropped, which the banner needs because its load uses this.
void ApplovinAdMediation::LoadAfterBid(Bid bid, const std::string& unitId, Action<> load) {
    if (!AdManager::Instance().GetAmazonAdIds().IsValid() || bid.slotId.empty()) {
        load();
        return;
    }
    bid.mediation = "MAX";
    Bidding().RequestBid(bid, [self = Ref<Object>(this), unitId, load](bool isSuccess, const std::string& answer) {
        if (self) {
            Sdk().SetLocalUnitParameter(unitId, isSuccess ? AmazonEventResponse : AmazonEventError, answer);
            load();
        }
    });
}

void ApplovinAdMediation::LoadBanner(AdPosition position) {
    if (bannerState != AdState::Idle) {
        return;
    }
    // Set before the bid goes out, so that a second call during the wait is turned away.
    bannerState = AdState::Loading;
    const auto load = [this, position] {
        Sdk().CreateBanner(BannerId, ConvertToMaxAdPosition(position));
        Sdk().SetBannerBackgroundColor(BannerId, Packed(AdManager::Instance().BannerBackgroundColor()));
        Sdk().SetBannerAutoRefresh(BannerId, true);
        // The banner counts as shown from its creation, without waiting for the Loaded report, so
        // DestroyBanner acts on it from here on.
        bannerState = AdState::Shown;
    };
    // The exchange reads the flag and clears it in one step. Only the first load of this adapter
    // can ask for a bid; later ones go straight to the SDK.
    if (std::exchange(isFirstLoadForBanner, false)) {
        const std::string& slot = AdManager::Instance().GetAmazonAdIds().BannerId;
        LoadAfterBid({Bid::Kind::Banner, slot, AmazonBannerWidth, AmazonBannerHeight}, BannerId, load);
    } else {
        load();
    }
}

void ApplovinAdMediation::SetBannerShown(bool shown) {
    // Refresh follows visibility, so it is switched off for a hidden banner. Hidden is recorded as
    // Idle, which lets LoadBanner run again.
    Sdk().SetBannerAutoRefresh(BannerId, shown);
    Sdk().SetBannerVisible(BannerId, shown);
    bannerState = shown ? AdState::Shown : AdState::Idle;
}

void ApplovinAdMediation::DestroyBanner() {
    if (IsBannerShown()) {
        Sdk().DestroyBanner(BannerId);
        bannerState = AdState::Idle;
    }
}

bool ApplovinAdMediation::IsInterstitialLoaded() const {
    // The SDK's word counts here, not interstitialState, and it is asked only about the candidate
    // that loading has reached.
    return Sdk().IsReady(Format::Interstitial, CurrentInterstitialId());
}

void ApplovinAdMediation::LoadInterstitial() {
    if (interstitialState != AdState::Idle) {
        return;
    }
    // Each load starts a new round from the first id instead of going on from where the last round
    // stopped.
    interstitialCandidateIndex = NoCandidate;
    // With no usable id the state stays Idle, and nothing is requested or reported.
    if (AdvanceInterstitialCandidate()) {
        interstitialState = AdState::Loading;
        LoadInterstitialForId(CurrentInterstitialId(), true);
    }
}

void ApplovinAdMediation::LoadInterstitialForId(const std::string& id, bool isFirstCandidate) {
    // Holds a copy of the id, because it may run after the bid is answered, when the reference is
    // no longer good.
    const auto load = [id] { Sdk().Load(Format::Interstitial, id); };
    // The order of the tests matters: a fallback candidate stops at the first one and leaves the
    // flag untouched.
    if (isFirstCandidate && std::exchange(isFirstLoadForInterstitial, false)) {
        LoadAfterBid({Bid::Kind::Interstitial, AdManager::Instance().GetAmazonAdIds().InterstitialId}, id, load);
    } else {
        load();
    }
}

void ApplovinAdMediation::ShowInterstitial() {
    Sdk().Show(Format::Interstitial, CurrentInterstitialId());
}

bool ApplovinAdMediation::IsRewardedAdLoaded() const {
    return Sdk().IsReady(Format::Rewarded, CurrentRewardedVideoId());
}

void ApplovinAdMediation::LoadRewardedAd() {
    if (rewardedState != AdState::Idle) {
        return;
    }
    rewardedCandidateIndex = NoCandidate;
    if (AdvanceRewardedCandidate()) {
        rewardedState = AdState::Loading;
        LoadRewardedAdForId(CurrentRewardedVideoId(), true);
    }
}

void ApplovinAdMediation::LoadRewardedAdForId(const std::string& id, bool isFirstCandidate) {
    const auto load = [id] { Sdk().Load(Format::Rewarded, id); };
    // Works as for interstitials but with a flag of its own, so a bid for one format does not use
    // up the other's.
    if (isFirstCandidate && std::exchange(isFirstLoadForRewarded, false)) {
        const std::string& slot = AdManager::Instance().GetAmazonAdIds().RewardedId;
        LoadAfterBid({Bid::Kind::Video, slot, AmazonRewardedWidth, AmazonRewardedHeight}, id, load);
    } else {
        load();
    }
}

void ApplovinAdMediation::ShowRewardedAd() {
    Sdk().Show(Format::Rewarded, CurrentRewardedVideoId());
}

void ApplovinAdMediation::OnReport(const Report& report) {
    switch (report.format) {
    case Format::Banner: return OnBannerReport(report);
    case Format::Interstitial: return OnInterstitialReport(report);
    case Format::Rewarded: return OnRewardedReport(report);
    }
}

// Kinds without a banner event, such as Displayed and Hidden, are dropped.
void ApplovinAdMediation::OnBannerReport(const Report& report) {
    const std::string& id = report.unitId;
    switch (report.kind) {
    case Kind::Loaded: return EmitBannerLoadedEvent(id);
    case Kind::Expanded: return EmitBannerExpandedEvent(id);
    case Kind::Collapsed: return EmitBannerCollapsedEvent(id);
    case Kind::Clicked: return EmitBannerClickedEvent(id);
    case Kind::RevenuePaid: return EmitBannerRevenuePaid(id, RevenueOf(report.info, AdType::Banner));
    case Kind::LoadFailed: return EmitBannerFailedEvent(id, ErrorOf(report));
    default: return;
    }
}

void ApplovinAdMediation::OnInterstitialReport(const Report& report) {
    const std::string& id = report.unitId;
    switch (report.kind) {
    case Kind::Loaded: return EmitInterstitialLoadedEvent(id);
    case Kind::Displayed: return EmitInterstitialShownEvent(id);
    case Kind::Clicked: return EmitInterstitialClickedEvent(id);
    case Kind::RevenuePaid: return EmitInterstitialRevenuePaid(id, RevenueOf(report.info, AdType::Interstitial));
    case Kind::Hidden:
    case Kind::DisplayFailed: return OnInterstitialEnded(report);
    case Kind::LoadFailed:
        // A late failure of an id that is no longer current must not move the index, or a
        // candidate would be passed over untried.
        if (id != CurrentInterstitialId()) {
            return;
        }
        // The current id is read after the index has moved, so it names the next candidate. With
        // ids a, b and c, the failures of a and b quietly start b and c, and the state stays
        // Loading; the failure of c raises the event with c's id and returns the state to Idle.
        return AdvanceInterstitialCandidate() ? LoadInterstitialForId(CurrentInterstitialId(), false)
                                              : EmitInterstitialFailedEvent(id, ErrorOf(report));
    default: return;
    }
}

void ApplovinAdMediation::OnInterstitialEnded(const Report& report) {
    const std::string& id = report.unitId;
    const bool hasPlayed = report.kind == Kind::Hidden;
    // Reading and clearing the flag together makes the next interstitial report as itself again.
    // Only the end of the ad is routed by this flag; the other reports go to the interstitial
    // events either way.
    if (std::exchange(isInterstitialShownAsAppOpen, false)) {
        // The app-open events below change only appOpenState. Without this line interstitialState
        // would stay Shown and LoadInterstitial would refuse every later request. It comes before
        // the events so that a listener can load at once.
        interstitialState = AdState::Idle;
        hasPlayed ? EmitAppOpenAdHiddenEvent(id) : EmitAppOpenAdFailedToPlayEvent(id, ErrorOf(report));
    } else {
        hasPlayed ? EmitInterstitialHiddenEvent(id) : EmitInterstitialFailedToPlayEvent(id, ErrorOf(report));
    }
}

void ApplovinAdMediation::OnRewardedReport(const Report& report) {
    const std::string& id = report.unitId;
    switch (report.kind) {
    case Kind::Loaded: return EmitRewardedAdLoadedEvent(id);
    case Kind::Displayed: return EmitRewardedAdShownEvent(id);
    case Kind::Clicked: return EmitRewardedAdClickedEvent(id);
    case Kind::RevenuePaid: return EmitRewardedAdRevenuePaid(id, RevenueOf(report.info, AdType::Rewarded));
    case Kind::ReceivedReward:
        return EmitRewardedAdReceivedRewardEvent(id, {report.rewardLabel, static_cast<float>(report.rewardAmount)});
    case Kind::Hidden: return EmitRewardedAdHiddenEvent(id);
    case Kind::DisplayFailed: return EmitRewardedAdFailedToPlayEvent(id, ErrorOf(report));
    case Kind::LoadFailed:
        // The same fallback as for interstitials, run on the rewarded index.
        if (id != CurrentRewardedVideoId()) {
            return;
        }
        return AdvanceRewardedCandidate() ? LoadRewardedAdForId(CurrentRewardedVideoId(), false)
                                          : EmitRewardedAdFailedEvent(id, ErrorOf(report));
    default: return;
    }
}

void ApplovinAdMediation::InitAppOpenAd() {
    // A second call would otherwise replace the AdMob object and lose any ad it holds.
    if (admobAppOpenAds) {
        return;
    }
    admobAppOpenAds = std::make_unique<AdmobAppOpenAds>();
    // bind_front fixes this adapter as the first argument and lets the event's own arguments
    // follow, so handlers with different parameters can share one helper.
    const auto forward = [this](auto& event, auto emit) { event.AddListener(std::bind_front(emit, this)); };
    forward(admobAppOpenAds->OnLoaded, &ApplovinAdMediation::OnAdmobAppOpenAdLoaded);
    forward(admobAppOpenAds->OnShown, &ApplovinAdMediation::OnAdmobAppOpenAdShown);
    forward(admobAppOpenAds->OnClicked, &ApplovinAdMediation::OnAdmobAppOpenAdClicked);
    forward(admobAppOpenAds->OnRevenuePaid, &ApplovinAdMediation::OnAdmobAppOpenAdRevenuePaid);
    forward(admobAppOpenAds->OnHidden, &ApplovinAdMediation::OnAdmobAppOpenAdHidden);
    forward(admobAppOpenAds->OnFailedToLoad, &ApplovinAdMediation::OnAdmobAppOpenAdFailedToLoad);
    forward(admobAppOpenAds->OnFailedToPlay, &ApplovinAdMediation::OnAdmobAppOpenAdFailedToPlay);
}

void ApplovinAdMediation::LoadAppOpenAd() {
    if (admobAppOpenAds) {
        admobAppOpenAds->Load();
    }
    // The interstitial is loaded alongside the AdMob ad, to be ready if that one cannot be shown.
    // If an interstitial is already loading, loaded or on screen, the call changes nothing.
    if (AppOpenAdsStyle == AppOpenAdsType::AdmobAndInterstitial) {
        LoadInterstitial();
    }
}

bool ApplovinAdMediation::CanShowIntersitialAsAppOpenAd() const {
    return AppOpenAdsStyle == AppOpenAdsType::AdmobAndInterstitial && IsInterstitialLoaded();
}

void ApplovinAdMediation::ShowAppOpenAd() {
    // AdMob goes first and the interstitial is tried only when that fails; with neither ready,
    // nothing is shown and no event is raised.
    if (!ShowAdmobAppOpenAd()) {
        ShowInterstitialAsAppOpenAd();
    }
}

bool ApplovinAdMediation::ShowAdmobAppOpenAd() {
    if (!CanShowAdmobAppOpenAd()) {
        return false;
    }
    isInterstitialShownAsAppOpen = false;
    admobAppOpenAds->Show();
    return true;
}

bool ApplovinAdMediation::ShowInterstitialAsAppOpenAd() {
    if (!CanShowIntersitialAsAppOpenAd()) {
        return false;
    }
    // Set before the ad is shown, because OnInterstitialEnded goes by this flag and a failure to
    // play may be reported at once.
    isInterstitialShownAsAppOpen = true;
    ShowInterstitial();
    return true;
}

}  // namespace Cordial::RoverAvizuv::Ads
