/*
 * Carries the default behaviour of an ad adapter with no service behind it: initialising succeeds
 * at once, consent is not required and cloning is refused. The larger part turns reports about ads
 * into events. Where a report changes the state of a format, the state is written before the event
 * is invoked, so a listener already sees the new state and may start the next load from inside its
 * handler.
 */
#include "framework/ads/mediation/AdMediation.h"

#include "engine/assets/Fields.h"
#include "platform/Log.h"

namespace Cordial::RoverAvizuv::Ads {

std::string TrimmedId(std::string_view id) {
    constexpr std::string_view Spaces = " \t\n\v\f\r";
    const size_t first = id.find_first_not_of(Spaces);
    // The guard covers empty and all-blank text, where substr would throw on npos. For "  ab "
    // first is 2 and the last kept index is 3, so 3 + 1 - 2 = 2 characters remain.
    return first == std::string_view::npos ? ""
                                           : std::string(id.substr(first, id.find_last_not_of(Spaces) + 1 - first));
}

void AdMediation::Describe(Fields& fields) {
    fields.Add("Type", Type)
        .Add("Platform", platform)
        .Add("AppOpenAdsStyle", AppOpenAdsStyle)
        .Add("UsesMultiAdUnitLoading", UsesMultiAdUnitLoading)
        .Add("BannerId", BannerId)
        .Add("InterstitialId", InterstitialId)
        .Add("InterstitialId2", InterstitialId2)
        .Add("InterstitialId3", InterstitialId3)
        .Add("RewardedVideoId", RewardedVideoId)
        .Add("RewardedVideoId2", RewardedVideoId2)
        .Add("RewardedVideoId3", RewardedVideoId3);
}

std::string AdMediation::ToString() const {
    return fmt::format("SDK [B:{}, I:{}/{}/{}, R:{}/{}/{}]", BannerId, InterstitialId, InterstitialId2, InterstitialId3,
                       RewardedVideoId, RewardedVideoId2, RewardedVideoId3);
}

// OnInitedSdk fires before this returns, so listeners have to be added before the call.
void AdMediation::InitSdk() {
    consentManagementPlatformStatus = ConsentStatus::NotRequired;
    OnInited(true);
}

// Answers within the call and leaves the stored status alone; an empty done is allowed.
void AdMediation::UpdateConsentManagementPlatformStatus(Action<bool, ConsentStatus> done) {
    if (done) {
        done(true, ConsentStatus::NotRequired);
    }
}

void AdMediation::Trim() {
    // Pointers let the loop rewrite the members in place. A new id member is trimmed only if it is
    // added to this list.
    for (std::string* id : {&BannerId, &InterstitialId, &InterstitialId2, &InterstitialId3, &RewardedVideoId,
                            &RewardedVideoId2, &RewardedVideoId3}) {
        *id = TrimmedId(*id);
    }
}

std::unique_ptr<AdMediation> AdMediation::Clone() const {
    Log::Error("Unsupported AdMediation Type");
    return nullptr;
}

void AdMediation::OnInited(bool success) {
    // All four formats restart from Idle even when initialising failed.
    bannerState = interstitialState = rewardedState = appOpenState = AdState::Idle;
    OnInitedSdk.Invoke(success);
}

void AdMediation::EmitBannerFailedEvent(Text id, Text error) {
    bannerState = AdState::Idle;
    DestroyBanner();
    OnBannerFailed.Invoke(id, error);
}

void AdMediation::EmitInterstitialRevenuePaid(Text id, const AdRevenue& revenue) const {
    OnInterstitialRevenuePaid.Invoke(id, revenue);
}

void AdMediation::EmitInterstitialFailedToPlayEvent(Text id, Text error) {
    Fail(interstitialState, OnInterstitialFailedToPlay, id, error);
}

void AdMediation::EmitRewardedAdReceivedRewardEvent(Text id, const AdReward& reward) const {
    OnRewardedAdReceivedReward.Invoke(id, reward);
}

void AdMediation::EmitRewardedAdRevenuePaid(Text id, const AdRevenue& revenue) const {
    OnRewardedAdRevenuePaid.Invoke(id, revenue);
}

void AdMediation::EmitRewardedAdFailedToPlayEvent(Text id, Text error) {
    Fail(rewardedState, OnRewardedAdFailedToPlay, id, error);
}

void AdMediation::EmitAppOpenAdRevenuePaid(Text id, const AdRevenue& revenue) const {
    OnAppOpenAdRevenuePaid.Invoke(id, revenue);
}

void AdMediation::Emit(AdState& state, AdState next, const Event<Text>& event, Text id) {
    state = next;
    event.Invoke(id);
}

// A failed load and a failed play both end in Idle, the state from which adapters accept a new
// load.
void AdMediation::Fail(AdState& state, const Event<Text, Text>& event, Text id, Text error) {
    state = AdState::Idle;
    event.Invoke(id, error);
}

}  // namespace Cordial::RoverAvizuv::Ads
