#include "framework/ads/AdManager.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ads/conditions/ConditionFactory.h"
#include "framework/ads/mediation/ApplovinAdMediation.h"
#include "framework/ads/ui/BannerBackground.h"
#include "framework/ads/ui/PreAdsDialog.h"
#include "framework/ads/ui/StandInAdCard.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/user/UserDataManager.h"
#include "platform/services/AdScreen.h"
#include "support/DialogTest.h"

namespace Cordial::RoverAvizuv::Ads {
namespace {

using namespace Conditions::ConditionFactory;
using testing::ElementsAre;
using testing::HasSubstr;
using Error = AdManager::Error;
using Compare = Calculator::CompareOperation;
using Service = Platform::AdMediationService;

// The base settings that each configuration starts from; members given by a test are merged over
// them and win.
constexpr std::string_view EveryFormat = R"({
    "usesAppOpenAds": true, "showsAppOpenAds": true, "showsBannerOnOpen": false, "admobAppOpenAdIdForAndroid": "open",
    "maxAdIdsForAndroid": {"BannerId": "banner", "InterstitialId": "inter", "RewardedVideoId": "reward"},
    "TestMaxAdIdsForAndroid": {"BannerId": "test"},
    "preAdsDialogPrefab": "Templates/Ads/PlainAdBreak", "dummyInsterstitialAdsPrefab": "Templates/Ads/DummyAd",
    "bannerBackgroundPrefab": "Templates/Ads/BannerBackground"})";
// App-open, rewarded and interstitial load at 5, 10 and 15 seconds; the extra half second lets the
// last one finish.
constexpr float SecondsToLoadAll = 15.5f;

struct EventNames : Analytics::AnalyticsAdapter {
    bool _SendEvent(const Analytics::IEventKey& key, Analytics::EventValues) override {
        // Looking up a name that was never sent adds it with 0, so tests can expect 0 without
        // checking that the key exists.
        ++counts[key.EventName()];
        return true;
    }

    std::map<std::string, int> counts;
};

class AdManagerTest : public DialogTest {
protected:
    static AdManager& Ads() { return AdManager::Instance(); }

    /// A new run, with every format in use unless these members say otherwise.
    void Configure(std::string_view members = "{}", bool hasConsent = true) {
        Restart();
        Json settings = Json::Parse(EveryFormat);
        settings.Merge(Json::Parse(members));
        Assets::Override("Settings/AdManager.json", settings.Dump());
        // An empty string stands for a player who has not decided yet.
        IOUtility::PlayerPrefs::SaveEncryptedString("consent", hasConsent ? R"({"ConsentToBrindle": 1})" : "");
        events->counts.clear();
        outcomes.clear();
        Analytics::AnalyticsManager::Instance().AddAdapter(events);
        UI::StandInAdCard::Install();
    }

    void StartUnits() {
        // The units are started whether or not the adapter succeeded, as the result is ignored.
        // The ticks give the answer time to arrive.
        Ads().InitAdMediation([](bool) { Ads().InitAdUnits(); });
        Tick(2);
    }

    void StartLoaded(std::string_view members = "{}") {
        Configure(members);
        StartUnits();
        RunFor(SecondsToLoadAll);
    }

    void CloseAd() {
        // The ad needs a moment to appear before its button can be pressed, and some ticks
        // afterwards to report its end.
        Tick(2);
        Press("CloseAd");
        Tick(10);
    }

    /// Notes how a show ended; a success is noted as None.
    auto Succeeded() {
        // Takes any arguments, so it fits success callbacks of different signatures.
        return [this](const auto&...) { outcomes.push_back(Error::None); };
    }
    auto Failed() {
        return [this](Error error) { outcomes.push_back(error); };
    }

    template <class Interface, class StandIn>
    StandIn& Provide() {
        return host.Provide<Interface>(std::make_shared<StandIn>(host));
    }

    Platform::LocalAdMediation& sdk = Provide<Service, Platform::LocalAdMediation>();
    Platform::LocalAppOpenAds& appOpen = Provide<Platform::AppOpenAdService, Platform::LocalAppOpenAds>();
    Platform::LocalHeaderBidding& bidding = Provide<Platform::HeaderBiddingService, Platform::LocalHeaderBidding>();
    std::shared_ptr<EventNames> events = std::make_shared<EventNames>();
    std::vector<Error> outcomes;
};

TEST_F(AdManagerTest, EachFormatRefusesInItsOwnOrder) {
    using enum Error;
    // Each case switches on one more requirement, and the expected refusals show which check comes
    // first. Rewarded video alone asks for initialisation before consent, as the third case shows.
    struct Case {
        const char* settings;
        bool hasConsent, isStarted, isWanted, isOnline;
        std::array<Error, 4> refusals;  ///< Banner, interstitial, rewarded, app-open.
    };
    const auto all = [](Error error) { return std::array{error, error, error, error}; };
    const Case cases[] = {
        {R"({"isAvailable": false})", false, false, false, true, all(NotAvailable)},
        {R"({"usesBanner": false, "usesInterstitial": false, "usesRewardBasedVideo": false, "usesAppOpenAds": false})",
         true, true, true, true, all(NotAvailable)},
        {"{}", false, false, false, true, {NotDecidedConsent, NotDecidedConsent, NotInitedYet, NotDecidedConsent}},
        {"{}", false, true, false, true, all(NotDecidedConsent)},
        {"{}", true, false, false, true, all(NotInitedYet)},
        {"{}", true, true, false, false, all(SkippedByConditionToShow)},
        {"{}", true, true, true, true, {None, NotLoadedYet, NotLoadedYet, NotLoadedYet}},
        {R"({"showsAppOpenAds": false})",
         true,
         true,
         true,
         false,
         {None, NotInternetReachable, NotInternetReachable, SkippedByConditionToShow}},
    };
    for (const Case& test : cases) {
        // The distance from the start of the array is the index of the case, which names it in a
        // failure.
        SCOPED_TRACE(&test - cases);
        Configure(test.settings, test.hasConsent);
        host.device.isNetworkReachable = test.isOnline;
        Ads().SetConditionToShow("here", test.isWanted ? Satisfied() : NonSatisfied());
        if (test.isStarted) {
            StartUnits();
        }
        // Value-initialised, so a callback that is not called leaves a defined value to compare.
        std::array<Error, 4> refusals{};
        Ads().ShowBannerWithKey("here", {}, [&](Error error) { refusals[0] = error; });
        Ads().ShowInterstitialWithKey("here", {}, [&](Error error) { refusals[1] = error; });
        Ads().ShowRewardBasedVideoWithKey("here", {}, [&](Error error) { refusals[2] = error; });
        Ads().ShowAppOpenAdWithKey("here", {}, [&](Error error) { refusals[3] = error; });
        EXPECT_EQ(refusals, test.refusals);
        // Compares a count with a yes or no: the event is sent once when that refusal is "not
        // loaded yet" and not at all for another reason.
        EXPECT_EQ(events->counts["ad_interstitial_notloaded"], test.refusals[1] == NotLoadedYet);
        EXPECT_EQ(events->counts["ad_reward_notloaded"], test.refusals[2] == NotLoadedYet);
    }
}

TEST_F(AdManagerTest, OneLoadEveryFiveRealSecondsInOrderOfPriority) {
    // With the scale at 0 game time stands still, so the same seconds in both rounds prove that
    // loading follows real time.
    for (const float scale : {1.0f, 0.0f}) {
        Configure(R"({"showsBannerOnOpen": true})");
        sdk.loads.clear();
        appOpen.loads.clear();
        Time::SetScale(scale);
        StartUnits();
        // Asking twice must not queue the units twice; extra loads would show up in the lists
        // below.
        Ads().InitAdUnits();
        std::vector<int> seconds;
        // Runs past 30 seconds, so a fifth load at 25 or 30 would be caught.
        while (Time::RealNow() < 31) {
            Tick();
            // Only entries for new loads get the current second; earlier ones keep theirs. When
            // the second load starts at about 10.0, the list grows from {5} to {5, 10}.
            seconds.resize(appOpen.loads.size() + sdk.loads.size(), static_cast<int>(std::lround(Time::RealNow())));
            // The app-open ad goes first: no other load may start before it.
            ASSERT_TRUE(sdk.loads.empty() || !appOpen.loads.empty());
        }
        EXPECT_THAT(seconds, ElementsAre(5, 10, 15, 20));
        EXPECT_THAT(sdk.loads, ElementsAre("reward", "inter", "banner"));
    }
}

TEST_F(AdManagerTest, TheAdapterFollowsTheBuildAndTheSettings) {
    struct Case {
        bool isDebug;
        const char *settings, *adapter, *bannerId, *error;
    };
    // A debug build uses the dummy adapter unless the settings name another mode. Missing ids, or
    // a dummy prefab that cannot be built, lead to a fallback adapter and one of the two errors.
    for (const Case& test : std::initializer_list<Case>{
             {false, "{}", "ApplovinAdMediation", "banner", ""},
             {true, "{}", "UnityDummyAdMediation", "", ""},
             {true, R"({"modeInDevelopmentBuild": "SameAsRelease"})", "ApplovinAdMediation", "banner", ""},
             {true, R"({"modeInDevelopmentBuild": "MediationTestAds"})", "ApplovinAdMediation", "test", ""},
             {false, R"({"mediationType": "AdmobOpenbidding"})", "AdmobAdMediation", "", ""},
             {false, R"({"mediationType": "Dummy"})", "UnexpectedAdMediaiton", "unexpected",
              "AdManager: You must set valid ids."},
             {true, R"({"dummyInsterstitialAdsPrefab": "Templates/None"})", "UnexpectedAdMediaiton", "unexpected",
              "Failed to instantiate UnityDummyAds."}}) {
        SCOPED_TRACE(test.settings);
        host.device.isDebugBuild = test.isDebug;
        Configure(test.settings);
        StartUnits();
        const AdMediation& adapter = *Ads().Mediation();
        // The reference is polymorphic, so typeid gives the class of the actual adapter and not
        // the base.
        EXPECT_EQ(TypeName(typeid(adapter)), test.adapter);
        EXPECT_EQ(adapter.BannerId, test.bannerId);
        EXPECT_EQ(Ads().IsInitedAdUnits(), adapter.Type != AdMediationType::AdmobOpenbidding);
        // Taking the errors also empties the log, so one case's error cannot pass for the next
        // one's.
        const std::vector<std::string> errors = log.TakeErrors();
        EXPECT_EQ(errors.empty() ? "" : errors.front(), test.error);
    }
}

TEST_F(AdManagerTest, NothingHappensBeforeAnAdapterAndEveryCallerHearsOfAFailedStart) {
    Configure(R"({"showsAppOpenAds": false})");
    // None of these calls has an adapter to work on yet, and they must pass without effect.
    Ads().HideBanner();
    Ads().DestroyBanner();
    Ads().HideInterstitial();
    Ads().SetAppOpenAdsStyle(AdMediation::AppOpenAdsType::AdmobAndInterstitial);
    Ads().SetShowsAppOpenAds(true);
    Ads().InitAdUnits();
    // Longer than the five seconds before a first load, so units that had started by mistake would
    // have shown it.
    RunFor(6);
    EXPECT_FALSE(Ads().IsInitedAdUnits() || Ads().ShouldShowPreAdsDialogForAppOpenAds());

    sdk.configuration.isSuccess = false;
    std::vector<bool> results;
    const auto note = [&](bool success) { results.push_back(success); };
    Ads().InitAdMediation(note);
    // Joins the attempt already under way: both callers hear of the one failure.
    Ads().InitAdMediation(note);
    Tick(2);
    // Answered at once, with no tick before the check, and without asking the SDK a second time.
    Ads().InitAdMediation(note);
    EXPECT_THAT(results, ElementsAre(false, false, false));
    EXPECT_EQ(sdk.initializations.size(), 1U);
}

TEST_F(AdManagerTest, OnlyTheFirstLoadBidsAndUnitsAreTriedInTurn) {
    // Both interstitial units come back empty at first, so each round has to go through a and then
    // c.
    sdk.unfilledUnits = {"a", "c"};
    Configure(R"({"usesRewardBasedVideo": false, "usesAppOpenAds": false,
        "amazonAdIdsForAndroid": {"AppId": "app", "InterstitialId": "slot"},
        "maxAdIdsForAndroid": {"InterstitialId": "a", "InterstitialId3": "c", "RewardedVideoId": "reward"}})");
    StartUnits();
    EXPECT_EQ(sdk.parameters["disable_b2b_ad_unit_ids"], "a,c");
    EXPECT_FALSE(sdk.unitParameters.contains("reward"));

    RunFor(19);
    // The round at 5 seconds fails a little later, so its retry is due just after the turn at 15
    // and has to wait for the one at 20.
    EXPECT_THAT(sdk.loads, ElementsAre("a", "c")) << "the retry is queued after 10 s, just too late for 15 s";
    // One failure for the whole round, although two units were tried.
    EXPECT_EQ(events->counts["ad_interstitial_failtoload"], 1);
    EXPECT_TRUE(sdk.localUnitParameters["a"].contains("amazon_ad_response"));

    sdk.unfilledUnits = {"a"};
    RunFor(2);
    EXPECT_THAT(sdk.loads, ElementsAre("a", "c", "a", "c"));
    // The second round loads the same units again but asks for no new bid.
    EXPECT_EQ(bidding.requests.size(), 1U);
    EXPECT_TRUE(Ads().IsInterstitialLoaded());
}

TEST_F(AdManagerTest, TheRemoteSwitchLeavesOnlyTheThirdUnit) {
    // Skips the usual configuration, so the ids are not those of the settings at the top. With the
    // switch off, one initialisation names a single unit per format.
    RestartServing(Json::Object{{AdManager::UsesApplovinMultiAdUnitLoadingRemoteConfigKey, false}});
    Assets::Override("Settings/RemoteConfigManager.json", R"({"usesInGoogleSensitiveRegion": true})");
    Ads().FetchAndApplyRemoteConfigForAdUnitLoading([] { Ads().InitAdMediation(); });
    RunFor(1);
    EXPECT_THAT(sdk.initializations,
                ElementsAre(ElementsAre("android-banner", "android-interstitial-3", "android-rewarded-3")));
}

TEST_F(AdManagerTest, AVideoRewardsOnlyWhoWatchedItAndStopsTheGameMeanwhile) {
    StartLoaded();
    // The video counts as watched after two seconds: 1.5 ends as skipped by the user, 2.1 as a
    // success.
    for (const float watched : {1.5f, 2.1f}) {
        Ads().ShowRewardBasedVideo(Succeeded(), Failed());
        RunFor(watched);
        EXPECT_EQ(Time::Scale(), 0);
        CloseAd();
        EXPECT_EQ(Time::Scale(), 1);
        // A video watched to its end holds the next interstitial back for a while; a skipped one
        // does not.
        EXPECT_EQ(Ads().ShouldShowAd(AdManager::DefaultInterstitialAdKey), watched < 2);
        // Leaves time for the next load, which starts within five seconds.
        RunFor(7);
    }
    sdk.failsShows = true;
    Ads().ShowRewardBasedVideo(Succeeded(), Failed());
    RunFor(7);
    EXPECT_THAT(outcomes, ElementsAre(Error::SkippedByUser, Error::None, Error::FailedToPlay));
    EXPECT_TRUE(Ads().IsRewardBasedVideoLoaded());
}

TEST_F(AdManagerTest, TotalsAndOnceOnlyEventsOutlastARestart) {
    host.device.isDebugBuild = true;
    const auto watch = [this](int count) {
        for (int i = 0; i < count; ++i) {
            Ads().ShowInterstitialWithKey("", Succeeded(), Failed());
            CloseAd();
            RunFor(7);
        }
    };
    StartLoaded();
    watch(2);
    EXPECT_EQ(events->counts["interstitial_impression_001"], 1);
    EXPECT_EQ(events->counts["interval_between_end_of_interstitial"], 1);

    StartLoaded(R"({"showsBannerOnOpen": true})");
    watch(2);
    // The total carries on over the restart: two from before and one now make the third
    // impression, though the event counts were emptied.
    EXPECT_EQ(events->counts["interstitial_impression_003"], 1);
    EXPECT_EQ(events->counts["ad_impression_5_times"], 0) << "the banner does not count";
    Ads().ShowRewardBasedVideo(Succeeded(), Failed());
    CloseAd();
    EXPECT_THAT(outcomes, ElementsAre(Error::None, Error::None, Error::None));
    // Four interstitials and this video make five.
    EXPECT_EQ(events->counts["ad_impression_5_times"], 1);
    // 0.12 dollars over 4 impressions is 0.03 each, or 30 per thousand.
    EXPECT_NEAR(Ads().GetCPM(AdType::Interstitial), 30, 1e-9);
    EXPECT_THAT(Ads().GetAdRevenueSummary(), HasSubstr("IV:\t         4 times,\t $0.120000\n"));
    EXPECT_THAT(Ads().GetAdRevenueSummary(), testing::EndsWith("TOTAL:\t $0.161000"));

    Ads().ResetData();
    StartLoaded();
    watch(1);
    EXPECT_EQ(Ads().GetTotalImpressionsOfInterstitials(), 1);
    // Resetting clears the totals, so the count is 1 again, but the event for the first impression
    // is not sent a second time.
    EXPECT_EQ(events->counts["interstitial_impression_001"], 0);
}

TEST_F(AdManagerTest, AnAppOpenAdGreetsAReturnExceptFromAnotherAdAndExpires) {
    // Suspends the game, lets the clock run on, resumes, and tells whether an ad is now up.
    const auto comeBack = [this](double seconds) {
        runtime->SetSuspended(true);
        clock->Advance(FromSeconds(seconds));
        runtime->SetSuspended(false);
        Tick(2);
        return CanPress("CloseAd");
    };
    appOpen.value.micros = 123'456;
    StartLoaded();
    Ads().ShowInterstitial();
    // Clicking the same ad twice is reported as one click.
    host.Service<Platform::AdScreen>().Click();
    host.Service<Platform::AdScreen>().Click();
    CloseAd();
    EXPECT_EQ(events->counts["ad_interstitial_click"], 1);
    // The first return after an interstitial counts as coming back from that ad and is not
    // greeted. The next one is.
    EXPECT_FALSE(comeBack(1));
    ASSERT_TRUE(comeBack(1));
    CloseAd();
    EXPECT_DOUBLE_EQ(Ads().GetTotalAdRevenue(AdType::AppOpen), 0.123456);

    RunFor(12);
    EXPECT_TRUE(Ads().IsAppOpenAdLoaded());
    // After four hours the loaded ad has expired, so nothing is shown.
    EXPECT_FALSE(comeBack(4 * 3600));

    Ads().SetAppOpenAdsStyle(AdMediation::AppOpenAdsType::AdmobAndInterstitial);
    // With no app-open ad left, an interstitial takes its place. It is booked as app-open: that
    // count rises to 2 while interstitials stay at 1.
    Ads().ShowAppOpenAdWithDialog(Succeeded(), Failed());
    RunFor(1.1f);
    CloseAd();
    EXPECT_THAT(outcomes, ElementsAre(Error::None));
    EXPECT_EQ(events->counts["ad_appopen_end"], 2);
    EXPECT_EQ(events->counts["ad_interstitial_end"], 1);
    RunFor(7);
    // One load at the start, one after the ad was shown and one after it expired.
    EXPECT_EQ(appOpen.loads.size(), 3U) << "the expired ad is replaced";
}

TEST_F(AdManagerTest, TheAdBreakComesFirstRefusesASecondAndOffersAWayOutOfAStuckAd) {
    StartLoaded();
    // Without a presenter the ad counts as showing but puts nothing on screen to close it with,
    // like an ad that hangs.
    host.Service<Platform::AdScreen>().presenter = nullptr;
    int starts = 0;
    Ads().ShowInterstitialWithDialog(Succeeded(), Failed(), [&] { ++starts; });
    // Refused at once, and its start callback is not called. The first show goes on.
    Ads().ShowInterstitialWithDialog(Succeeded(), Failed(), [&] { ++starts; });
    EXPECT_EQ(starts, 1);
    // Empties the list, so the last check sees only how the first show ended.
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Error::FailedToPlay));

    RunFor(0.95f);
    EXPECT_FALSE(host.Service<Platform::AdScreen>().IsShowing());
    const auto* icon = Ads().PreAdsDialog()->Owner().Find("Card/Icon")->GetComponent<RectTransform>();
    EXPECT_THAT(icon->AnchoredPosition(), IsNear(Vec2(0, 70), 0.01f)) << "it has come to rest where it was authored";
    RunFor(1.4f);
    EXPECT_TRUE(host.Service<Platform::AdScreen>().IsShowing());
    // The way out is not offered as soon as the ad starts but a moment later, between 2.35 and
    // 2.65 seconds in.
    EXPECT_FALSE(CanPress("CloseAdBreak"));
    RunFor(0.3f);
    Press("CloseAdBreak");
    EXPECT_THAT(outcomes, ElementsAre(Error::FailedToPlay));
    EXPECT_FALSE(Ads().PreAdsDialog()->IsShown());
}

TEST_F(AdManagerTest, TheNewestBannerShowWinsAndGetsItsBackground) {
    StartLoaded(R"({"bannerBackgroundColor": "#33669900"})");
    Ads().Mediation()->ShouldShowFernbaseBannerBackground = true;
    // Its callback must stay silent, because the second call takes its place before the banner has
    // loaded.
    Ads().ShowBanner([] { ADD_FAILURE() << "it was replaced"; });
    Ads().ShowBanner(AdPosition::TopCenter, Succeeded(), Failed());
    RunFor(10);
    EXPECT_THAT(outcomes, ElementsAre(Error::None));
    EXPECT_TRUE(sdk.banners["banner"].isVisible);
    EXPECT_EQ(sdk.banners["banner"].position, Service::BannerPosition::TopCenter);
    EXPECT_EQ(sdk.banners["banner"].color, 0x33669900U);

    const Ref<Image> strip = Ads().BannerBackground()->GetComponentInChildren<Image>();
    EXPECT_EQ(strip->color, Colors::White);
    EXPECT_NEAR(strip->Rectangle().WorldRect().max.y, 960, 0.01f);
    // A dp is 1/160 of an inch: 50 * 240 / 160 = 75 pixels.
    EXPECT_NEAR(strip->Rectangle().WorldRect().Size().y, 75, 0.01f) << "50 dp at 240 dpi";

    Ads().DestroyBanner();
    sdk.failsLoads = true;
    Ads().ShowBanner(Succeeded(), Failed());
    // Long enough for several more load turns, so a retry would have been seen.
    RunFor(30);
    EXPECT_FALSE(strip);
    EXPECT_THAT(outcomes, ElementsAre(Error::None, Error::FailedToLoad));
    EXPECT_EQ(std::ranges::count(sdk.loads, "banner"), 2) << "a banner is not tried again";
}

TEST_F(AdManagerTest, ConditionsMeasureWhatTheyName) {
    Configure();
    // A null entry does not stop "all" from being satisfied, whereas "any" of nothing and "not" of
    // null are both unsatisfied.
    EXPECT_TRUE(All({nullptr})->IsSatisfied());
    EXPECT_FALSE(Any({})->IsSatisfied() || Not(nullptr)->IsSatisfied() || Probability(-1)->IsSatisfied());
    // The first condition is already satisfied, so the one that throws is never asked.
    EXPECT_TRUE(Any({Probability(1.5f), Wrapped([]() -> bool { throw std::logic_error("asked"); })})->IsSatisfied());

    const auto played = PlayCountFromInstall(3, Compare::Greater);
    const auto open = IntervalFromOpen(10, Compare::Greater);
    EXPECT_EQ(All({open, played})->ToString(), fmt::format("[AllCondition([IntervalCondition>{}],[CountCondition>3])]",
                                                           UnityTimeSpan::CreateFromTotalSeconds(10).ToString()));
    // Three plays are not more than three; the fourth satisfies the condition.
    User::UserDataManager::Instance().IncrementGamePlayCount(true, 3);
    EXPECT_FALSE(played->IsSatisfied());
    User::UserDataManager::Instance().IncrementGamePlayCount(false);
    EXPECT_TRUE(played->IsSatisfied());

    Time::SetScale(0);
    StartUnits();
    RunFor(SecondsToLoadAll);
    // Over 15 seconds have run, but with the game's time stopped they do not count towards the
    // ten.
    EXPECT_FALSE(open->IsSatisfied());
    Ads().ShowInterstitial();
    CloseAd();
    EXPECT_TRUE(PlayCountFromLastInterstitialAd(0, Compare::Equal)->IsSatisfied());
    // The pause after an interstitial is ten seconds: 9.5 is still too early, 10.5 is enough.
    RunFor(9.5f);
    EXPECT_EQ(Ads().EnsureCanShowInterstitial(), Error::SkippedByConditionToShow);
    RunFor(1);
    EXPECT_EQ(Ads().EnsureCanShowInterstitial(), Error::None);
}

}  // namespace
}  // namespace Cordial::RoverAvizuv::Ads
