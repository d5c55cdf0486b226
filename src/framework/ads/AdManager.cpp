/*
 * Holds the ad settings, picks the mediation adapter that fits the build and platform, and starts
 * it and its ad units. Init restores the totals and schedules the load loop. InitAdMediation
 * chooses the adapter, attaches the listeners and starts the SDK, and InitAdUnits then sets up the
 * formats in use and queues their first loads. These steps share the adMediation pointer, which
 * refers to one of the id sets or to the dummy and is set only once here.
 */
#include "framework/ads/AdManager.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "framework/ads/conditions/ConditionFactory.h"
#include "framework/ads/mediation/ApplovinAdMediation.h"
#include "framework/ads/mediation/IdHolders.h"
#include "framework/ads/mediation/UnityDummyAdMediation.h"
#include "framework/ads/ui/BannerBackground.h"
#include "framework/ads/ui/PreAdsDialog.h"
#include "framework/analytics/AnalyticsServices.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/config/RemoteConfigManager.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/core/MainThreadActionContainer.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "framework/storage/PlayerPrefs.h"
#include "platform/Host.h"
#include "platform/services/AdvertisingIdService.h"

// Settings and start-up. Loading, showing and reporting are in the files beside this one.

namespace Cordial::RoverAvizuv::Ads {
namespace {

using Platform::OperatingSystem;

const Platform::Device& Device() {
    return Runtime::Host().device;
}

/// An inactive copy of the template; null when there is none, or when it is not a View.
template <class View>
View* CreateView(const std::string& templateName) {
    const AssetRef<Template> source = templateName.empty() ? nullptr : Assets::Find<Template>(templateName);
    SceneObject* copy = source ? &Instantiate(*source) : nullptr;
    View* view = copy ? copy->GetComponent<View>() : nullptr;
    if (view) {
        copy->SetActive(false);
    } else {
        Log::Error("Failed to instantiate {}.", TypeName<View>());
        // The caller gets only null and could not remove a copy that lacks the component, so it is
        // destroyed here.
        if (copy) {
            copy->DestroyNow();
        }
    }
    return view;
}

/// One mediation's ids on both platforms.
template <class Adapter>
struct PlatformPair {
    Adapter android{OperatingSystem::Android};
    Adapter ios{OperatingSystem::Ios};

    /// Trims the ids, and undoes an authored type or platform that contradicts the field.
    void Tidy(AdMediationType type) {
        // Find compares these two fields, so a stray value would hide this set or let it answer
        // for another.
        android.Type = ios.Type = type;
        android.platform = OperatingSystem::Android;
        ios.platform = OperatingSystem::Ios;
        android.Trim();
        ios.Trim();
    }
};

/// The ids of every mediation.
struct IdFamily {
    PlatformPair<MopubAdMediation> mopub;
    PlatformPair<ApplovinAdMediation> max;
    PlatformPair<IronsourceAdMediation> ironsource;
    PlatformPair<AdmobAdMediation> admob;

    // Goes by the stored type and platform, not by the member, and the first match wins. The
    // result points into this family, so it is valid only while the family lives. Null when
    // nothing matches, as on a system that is neither Android nor iOS.
    AdMediation* Find(AdMediationType type, OperatingSystem platform) {
        for (AdMediation* set :
             std::array<AdMediation*, 8>{&mopub.android, &mopub.ios, &max.android, &max.ios, &ironsource.android,
                                         &ironsource.ios, &admob.android, &admob.ios}) {
            if (set->Type == type && set->platform == platform) {
                return set;
            }
        }
        return nullptr;
    }
};

}  // namespace

// Kept behind a pointer so that the header needs none of the adapter types. Once a mediation is
// chosen, adMediation may point into this object, so it must stay in place for the life of the
// manager.
struct AdManager::IdSets {
    IdFamily release;
    IdFamily test;
    UnexpectedAdMediaiton UnexpectedAdIds;

    // Release and test sets share one flat list, so the Demo or Test prefix of a key is what tells
    // them apart. UnexpectedAdIds is not listed, since its constructor fills it.
    void Describe(Fields& fields) {
        fields.Add("mopubAdIdsForAndroid", release.mopub.android)
            .Add("mopubAdIdsForIos", release.mopub.ios)
            .Add("maxAdIdsForAndroid", release.max.android)
            .Add("maxAdIdsForIos", release.max.ios)
            .Add("ironsourceAdIdsForAndroid", release.ironsource.android)
            .Add("ironsourceAdIdsForIos", release.ironsource.ios)
            .Add("admobAdIdsForAndroid", release.admob.android)
            .Add("admobAdIdsForIos", release.admob.ios)
            .Add("DemoMopubAdIdsForAndroid", test.mopub.android)
            .Add("DemoMopubAdIdsForIos", test.mopub.ios)
            .Add("TestMaxAdIdsForAndroid", test.max.android)
            .Add("TestMaxAdIdsForIos", test.max.ios)
            .Add("TestIronsourceAdIdsForAndroid", test.ironsource.android)
            .Add("TestIronsourceAdIdsForIos", test.ironsource.ios)
            .Add("TestAdmobAdIdsForAndroid", test.admob.android)
            .Add("TestAdmobAdIdsForIos", test.admob.ios);
    }
};

void AdManager::AmazonAdIds::Describe(Fields& fields) {
    fields.Add("AppId", AppId)
        .Add("BannerId", BannerId)
        .Add("TabletBannerId", TabletBannerId)
        .Add("InterstitialId", InterstitialId)
        .Add("RewardedId", RewardedId);
}

AdManager::AmazonAdIds& AdManager::AmazonAdIds::Trim() {
    // An id added to the struct must join this list too, or it keeps its surrounding characters.
    for (std::string* id : {&AppId, &BannerId, &TabletBannerId, &InterstitialId, &RewardedId}) {
        *id = TrimmedId(*id);
    }
    return *this;
}

AdManager::UnexpectedAdMediaiton::UnexpectedAdMediaiton()
    : AdMediation(AdMediationType::Dummy, OperatingSystem::Other) {
    BannerId = InterstitialId = RewardedVideoId = "unexpected";
}

// The default thresholds go in before Describe exposes the list to the settings.
AdManager::AdManager() : idSets(std::make_unique<IdSets>()) {
    const auto& thresholds = Analytics::DefaultEventKeys::ThresholdsForInterstitialImpressionEvent;
    thresholdsForInterstitialImpressionEvent.assign(thresholds.begin(), thresholds.end());
}

// Defined here because unique_ptr can destroy IdSets only where the type is complete, and the
// header merely declares it.
AdManager::~AdManager() = default;

void AdManager::Describe(Fields& fields) {
    idSets->Describe(fields);
    fields.Add("isAvailable", isAvailable)
        .Add("intervalToRerequest", intervalToRerequest)
        .Add("intervalToRerequestForFailed", intervalToRerequestForFailed)
        .Add("intervalInitialAdLoadCorutine", intervalInitialAdLoadCorutine)
        .Add("intervalAdLoadCorutine", intervalAdLoadCorutine)
        .Add("setsDefaultConditions", setsDefaultConditions)
        .Add("mediationType", mediationType)
        .Add("AppLovinSdkKey", AppLovinSdkKey)
        .Add("usesBanner", usesBanner)
        .Add("showsBannerOnOpen", showsBannerOnOpen)
        .Add("bannerPosition", bannerPosition)
        .Add("bannerBackgroundPrefab", bannerBackgroundPrefab)
        .Add("bannerBackgroundColor", bannerBackgroundColor)
        .Add("usesInterstitial", usesInterstitial)
        .Add("usesRewardBasedVideo", usesRewardBasedVideo)
        .Add("usesAppOpenAds", usesAppOpenAds)
        .Add("showsAppOpenAds", showsAppOpenAds)
        .Add("admobAppOpenAdIdForAndroid", admobAppOpenAdIdForAndroid)
        .Add("admobAppOpenAdIdForIos", admobAppOpenAdIdForIos)
        .Add("preAdsDialogPrefab", preAdsDialogPrefab)
        .Add("loadPriorityBanner", loadPriorityBanner)
        .Add("loadPriorityInterstitial", loadPriorityInterstitial)
        .Add("loadPriorityReward", loadPriorityReward)
        .Add("loadPriorityAppOpen", loadPriorityAppOpen)
        .Add("thresholdsForInterstitialImpressionEvent", thresholdsForInterstitialImpressionEvent)
        .Add("UsesApplovinConsentFlow", UsesApplovinConsentFlow)
        .Add("usesApplovinMultiAdUnitLoading", usesApplovinMultiAdUnitLoading)
        .Add("admobAppIdForAndroid", admobAppIdForAndroid)
        .Add("admobAppIdForIos", admobAppIdForIos)
        .Add("amazonAdIdsForAndroid", amazonAdIdsForAndroid)
        .Add("amazonAdIdsForIos", amazonAdIdsForIos)
        .Add("showsDebugLog", showsDebugLog)
        .Add("modeInDevelopmentBuild", modeInDevelopmentBuild)
        .Add("dummyInsterstitialAdsPrefab", dummyInsterstitialAdsPrefab)
        .Add("initsMainMediationSdkInDummyAdMediation", initsMainMediationSdkInDummyAdMediation);
}

void AdManager::Init() {
    // A second pass would schedule another load loop and read the stored totals over those counted
    // in memory.
    if (!BeginInit()) {
        return;
    }
    Analytics::AnalyticsServices::Instance().MediationType = mediationType;
    // This replaces a condition set earlier under the default interstitial key, so a custom one
    // has to be set after Init.
    if (setsDefaultConditions) {
        SetDefaultConditions();
    }
    // Without a stored object the totals start at zero.
    data = IOUtility::PlayerPrefs::LoadEncryptedObject<AdData>(AdDataKey).value_or(AdData());
    ApplicationStatusDetector& status = ApplicationStatusDetector::Instance();
    status.OnResume.AddListener(*this, [this](TimeSpan away) { OnResume(away); });
    // Loads queued before this delay is over, 5 seconds by default, wait in the queue for the
    // first turn of the loop.
    DoAfterSecondsRealtime(status, intervalInitialAdLoadCorutine.ToTotalSeconds(), [this] { AdLoadCorutine(); });
}

// Without a fetch, done runs inside this call; otherwise it runs when the fetch reports back. The
// callback holds this, so the manager must outlive the fetch.
void AdManager::FetchAndApplyRemoteConfigForAdUnitLoading(Action<> done) {
    using RemoteConfig::RemoteConfigManager;
    const auto apply = [this, done = std::move(done)](bool isActivated) {
        if (isActivated) {
            usesApplovinMultiAdUnitLoading = RemoteConfigManager::Instance().GetBool(
                UsesApplovinMultiAdUnitLoadingRemoteConfigKey, usesApplovinMultiAdUnitLoading);
        }
        // Runs even when nothing was activated, so that the authored setting reaches the adapters
        // as well.
        ApplyMultiAdUnitLoading();
        Call(done);
    };
    if (mediationType == AdMediationType::ApplovinMax && RemoteConfigManager::Exists()) {
        RemoteConfigManager::Instance().FetchAsyncAndActivateFetched(apply);
    } else {
        apply(false);
    }
}

void AdManager::ApplyMultiAdUnitLoading() {
    idSets->release.max.android.UsesMultiAdUnitLoading = usesApplovinMultiAdUnitLoading;
    idSets->release.max.ios.UsesMultiAdUnitLoading = usesApplovinMultiAdUnitLoading;
    // The adapter in use can be a test set, which the two assignments above do not reach.
    if (adMediation && adMediation->Type == AdMediationType::ApplovinMax) {
        adMediation->UsesMultiAdUnitLoading = usesApplovinMultiAdUnitLoading;
    }
}

// A call goes one of three ways. Once a result is stored, it is answered from that at once; while
// the SDK is starting, done joins the other listeners; the first call does the start itself. A
// failure is stored too, so later calls repeat false and do not try again.
void AdManager::InitAdMediation(Action<bool> done) {
    if (sdkResult) {
        Call(done, *sdkResult);
        return;
    }
    if (adMediation) {
        adMediation->OnInitedSdk.AddListener(std::move(done));
        return;
    }
    adMediation = &ChooseMediation();
    // Added ahead of done so that, with listeners called in the order they were added, done
    // already finds IsInitedAdMediation true.
    adMediation->OnInitedSdk.AddListener([this](bool success) { sdkResult = success; });
    adMediation->OnInitedSdk.AddListener(std::move(done));
    // The listeners are attached before InitSdk, so an event raised during the start is not
    // missed.
    ListenToBanner();
    ListenToInterstitial();
    ListenToRewardedAd();
    ListenToAppOpenAd();
    adMediation->InitSdk();
    Log::Info("AdManager.InitAdMediation: {}", TypeName(typeid(*adMediation)));
}

AdMediation& AdManager::ChooseMediation() {
    // The dummy comes first, because a debug build set to PrefabDummy must use it even when
    // fitting ids exist.
    if (ShouldUseDummyInterstitialAds()) {
        return CreateDummyMediation();
    }
    // Both parts are needed: a release build takes the release ids even if its settings still say
    // MediationTestAds, and so does a debug build set to SameAsRelease.
    const bool usesTestIds = Device().isDebugBuild && modeInDevelopmentBuild == AdMode::MediationTestAds;
    if (AdMediation* found = (usesTestIds ? idSets->test : idSets->release).Find(mediationType, Device().system)) {
        return *found;
    }
    Log::Error("AdManager: You must set valid ids.");
    // Returning the fallback adapter keeps the result a valid reference, so start-up goes on
    // without ads.
    return idSets->UnexpectedAdIds;
}

AdMediation& AdManager::CreateDummyMediation() {
    auto* view = CreateView<UI::UnityDummyAds>(dummyInsterstitialAdsPrefab);
    if (!view) {
        return idSets->UnexpectedAdIds;
    }
    // The member owns the adapter. The returned reference, and adMediation after it, are valid
    // only as long as this is not replaced.
    dummyMediation = std::make_unique<UnityDummyAdMediation>(view);
    dummyMediation->Type = AdMediationType::Dummy;
    dummyMediation->platform = Device().system;
    if (initsMainMediationSdkInDummyAdMediation) {
        idSets->release.max.android.InitSdk();
    }
    return *dummyMediation;
}

void AdManager::InitAdUnits() {
    // Leaving without an adapter keeps the flag down, so a later call can still do the work. A
    // chosen adapter is enough to pass; waiting for its SDK is left to the caller.
    if (isInitedAdUnits || !adMediation) {
        return;
    }
    Log::Info("AdManager.InitAdUnits: {}", TypeName(typeid(*adMediation)));
    // Called only so that the instance exists before the ad units are set up.
    MainThreadActionContainer::Instance();
    if (usesBanner) {
        adMediation->InitBanner();
    }
    // The order of these blocks does not decide what loads first. The queue goes by priority, so
    // with the default values app open ads (4) come before rewarded (3) and interstitials (2).
    if (usesInterstitial) {
        adMediation->InitInterstitial();
        LoadInterstitial();
    }
    if (usesRewardBasedVideo) {
        adMediation->InitRewardedAd();
        LoadRewardedAd();
    }
    if (usesAppOpenAds) {
        adMediation->InitAppOpenAd();
        LoadAppOpenAd();
    }
    // Raised before the banner is shown, so that IsInitedAdUnits is already true during that show.
    isInitedAdUnits = true;
    if (usesBanner && showsBannerOnOpen) {
        ShowBanner();
    }
    if (usesBanner && ApplicationStatusDetector::IsOrientationRotatable()) {
        ApplicationStatusDetector::Instance().OnChangeOrientation.AddListener(*this, [this](auto) {
            // A visible banner is shown again after a rotation, and a hidden one stays hidden. The
            // callbacks of the latest accepted show are copied into the parameters, so ShowBanner
            // may replace the banner record while it runs.
            if (IsBannerShown()) {
                ShowBanner(banner.onSuccess, banner.onFailure);
            }
        });
    }
}

// False in a release build even for the type Dummy; ChooseMediation then goes on to search the
// release ids.
bool AdManager::ShouldUseDummyInterstitialAds() const {
    return Device().isDebugBuild &&
           (mediationType == AdMediationType::Dummy || modeInDevelopmentBuild == AdMode::PrefabDummy);
}

AdManager::ConsentStatus AdManager::ConsentManagementPlatformStatus() const {
    return adMediation ? adMediation->consentManagementPlatformStatus : ConsentStatus::Undefined;
}

void AdManager::UpdateConsentManagementPlatformStatus(Action<bool, ConsentStatus> done) {
    if (adMediation) {
        adMediation->UpdateConsentManagementPlatformStatus(std::move(done));
    } else {
        // Answers inside the call, so a caller that waits for done is not left hanging when no
        // adapter has been chosen.
        Call(done, false, ConsentStatus::Undefined);
    }
}

void AdManager::GetAdversitingID(Action<const std::string&> onGotId) const {
    Runtime::Host().Service<Platform::AdvertisingIdService>().Request(
        [onGotId = std::move(onGotId)](const std::string& id, const std::string& error) {
            // An error is only logged. The callback still runs with the id that came along, and is
            // not told that something failed.
            if (!error.empty()) {
                Log::Error("ERROR: {}", error);
            }
            Call(onGotId, id);
        });
}

const AdManager::AmazonAdIds& AdManager::GetAmazonAdIds() const {
    // Static because a reference to it is returned, which would dangle with a plain local. Its
    // AppId is empty, so IsValid is false.
    static const AmazonAdIds None;
    switch (Device().system) {
    case OperatingSystem::Android: return amazonAdIdsForAndroid;
    case OperatingSystem::Ios: return amazonAdIdsForIos;
    default: return None;
    }
}

// Changes the settings in place. Tidy also restores the type and platform that Find compares, so
// this belongs before InitAdMediation picks a set.
void AdManager::TrimAll() {
    idSets->release.mopub.Tidy(AdMediationType::MopubWaterfall);
    idSets->release.max.Tidy(AdMediationType::ApplovinMax);
    idSets->release.ironsource.Tidy(AdMediationType::IronsourceLevelplay);
    for (std::string* id :
         {&admobAppIdForAndroid, &admobAppIdForIos, &admobAppOpenAdIdForAndroid, &admobAppOpenAdIdForIos}) {
        *id = TrimmedId(*id);
    }
    amazonAdIdsForAndroid.Trim();
    amazonAdIdsForIos.Trim();
}

UI::BannerBackground* AdManager::BannerBackground() {
    // A failed attempt leaves the field null, so the next call tries again and logs the error
    // again.
    if (!bannerBackground) {
        bannerBackground = CreateView<UI::BannerBackground>(bannerBackgroundPrefab);
    }
    return bannerBackground;
}

UI::PreAdsDialog* AdManager::PreAdsDialog() {
    if (!preAdsDialog) {
        preAdsDialog = CreateView<UI::PreAdsDialog>(preAdsDialogPrefab);
    }
    return preAdsDialog;
}

void AdManager::SetConditionToShow(Key key, Conditions::ConditionPtr condition, bool /*isInternal*/) {
    if (condition && !key.empty()) {
        // A later condition for the same key replaces the earlier one; conditions are not
        // combined.
        conditionsToShow[key] = std::move(condition);
    }
}

void AdManager::SetDefaultConditions() {
    SetConditionToShow(DefaultInterstitialAdKey,
                       Conditions::DefaultConditionFactory::CreateDefaultConditionToShowInterstitalAds());
}

bool AdManager::ShouldShowAd(Key key) const {
    const auto found = conditionsToShow.find(key);
    // The pointer needs no null test, since SetConditionToShow stores no null condition.
    return found == conditionsToShow.end() || found->second->IsSatisfied();
}

void AdManager::SaveData() const {
    // The key and the type must match what Init loads, so the two calls have to change together.
    IOUtility::PlayerPrefs::SaveEncryptedObject(AdDataKey, data);
}

void AdManager::ResetData() {
    if (Device().isDebugBuild) {
        // Both copies have to go: totals left in memory would return with the next SaveData, and
        // stored ones with the next Init.
        IOUtility::PlayerPrefs::DeleteEncryptedKey(AdDataKey);
        data = {};
    }
}

}  // namespace Cordial::RoverAvizuv::Ads
