#include "framework/analytics/Adapters.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsServices.h"
#include "framework/analytics/ApplovinEventManager.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/analytics/EventKeyValidator.h"
#include "framework/analytics/bridges/AdjustEventManager.h"
#include "framework/analytics/bridges/FacebookAnalytics.h"
#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "framework/config/RemoteConfigManager.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/user/StageScoreManager.h"
#include "framework/user/UserDataManager.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/AppAnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/SocialEventsService.h"
#include "support/DialogTest.h"
#include "support/JournalReader.h"

namespace Cordial::RoverAvizuv::Analytics {
namespace {

namespace Keys = DefaultEventKeys;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

template <class... Values>
constexpr bool EndsAStage =
    requires(AnalyticsAdapter& sink, Values... values) { sink.SendEvent(Keys::EndStageKey, values...); };
static_assert(EndsAStage<std::string, bool> && EndsAStage<const char*, bool>);
static_assert(!EndsAStage<std::string> && !EndsAStage<std::string, bool, int>);
static_assert(!EndsAStage<int, bool> && !EndsAStage<std::string, int> && !EndsAStage<std::string, const char*>);

class AnalyticsTest : public DialogTest {
protected:
    static AnalyticsManager& Manager() { return AnalyticsManager::Instance(); }

    void Activate() {
        Manager().Activate(true);
        Tick(3);
    }
    std::vector<std::string> Heard(std::string_view service, std::string_view prefix = "") const {
        auto events = Cordial::Heard(dataFolder, service);
        std::erase_if(events, [prefix](const std::string& event) { return !event.starts_with(prefix); });
        return events;
    }

    Platform::LocalAppAnalytics& app =
        host.Provide<Platform::AppAnalyticsService>(std::make_shared<Platform::LocalAppAnalytics>(host));
    Platform::LocalAttribution& attribution =
        host.Provide<Platform::AttributionService>(std::make_shared<Platform::LocalAttribution>(host));
    Platform::LocalSocialEvents& social =
        host.Provide<Platform::SocialEventsService>(std::make_shared<Platform::LocalSocialEvents>(host));
};

TEST(EventNames, AreRepaired) {
    const std::string forty(40, 'a');
    const std::array<std::string, 3> cases[] = {
        {"stage_start", "stage_start", ""},
        {"stage.clear-1", "stage_clear_1", "Wrong char:.\nWrong char:-"},
        {"ad key+1", "ad_key_1", "Wrong char: \nWrong char:+"},
        {"café#1", "caf1", "Wrong char:é\nWrong char:#"},
        {"ga-x", "Xga_x", "Wrong char:-\nInvalid prefix:ga_"},
        {"Ga_x", "Ga_x", ""},
        {"_ga_x", "_ga_x", ""},
        {"", "Invalid", "Name is empty"},
        {"%%", "Invalid", "Wrong char:%\nWrong char:%\nName is empty"},
        {forty, forty, ""},
        {forty + "b", forty, "Name is too long"},
        {"ga_" + forty.substr(3), "Xga_" + forty.substr(4), "Invalid prefix:ga_\nName is too long"},
    };
    for (const auto& [name, repaired, errors] : cases) {
        const Validation result = EventKeyValidator::Validate(name);
        EXPECT_EQ(result.validName, repaired);
        EXPECT_EQ(result.ToString(), errors) << name;
    }
    const auto key = Keys::CreateGetAnyItemEventKey("Gold bar");
    EXPECT_EQ(key.EventName(), "Gold_bar_get");
    EXPECT_THAT(key.ParameterNames(), ElementsAre("Gold_bar_id", "quantity"));
}

TEST(EventFilters, CombineAndAnyOneOfThemLetsAnEventThrough) {
    using namespace EventKeyFilterExtensions;
    const FilterRef listed = std::make_shared<EventKeyListFilter>(EventKeyListFilter::Keys{&Keys::Play10TimesKey});
    EXPECT_EQ(Not(Not(listed)), listed);

    Adapters::TenjinAnalyticsAdapter sink;
    EXPECT_FALSE(sink.SendEvent(Keys::BeginTutorialKey));
    sink.AddFilter(std::make_shared<OneArgFilter>(),
                   And(And(std::make_shared<ZeroArgFilter>(), Not(listed)), std::make_shared<AllFilter>()));
    EXPECT_TRUE(sink.SendEvent(Keys::PostBestScoreKey, 1));
    EXPECT_TRUE(sink.SendEvent(EventKey<>("play_10_times"))) << "a key is listed by identity";
    EXPECT_FALSE(sink.SendEvent(Keys::Play10TimesKey));
    EXPECT_FALSE(sink.SendEvent(Keys::EndStageKey, "a", true));
}

TEST_F(AnalyticsTest, NoServiceHearsAnythingBeforeActivationAndHeldEventsKeepTheirOrder) {
    const auto send = [](int count) {
        Manager().SendEvent(Keys::CreateMilestoneKey(Keys::EventName::StageClear, count));
    };
    app.delaySeconds = social.delaySeconds = 1;
    send(1);
    send(5);
    RunFor(2);
    EXPECT_FALSE(host.files->Exists(host.dataFolder / "analytics.jsonl"));
    EXPECT_TRUE(log.Contains("AnalyticsEvent:stage_clear_005"));

    Activate();
    send(10);
    EXPECT_THAT(Heard("app"), IsEmpty());
    EXPECT_THAT(Heard("social"), IsEmpty());
    RunFor(1);
    send(20);
    for (const char* service : {"app", "social", "attribution", "engine"}) {
        EXPECT_THAT(Heard(service, "stage"),
                    ElementsAre("stage_clear_001", "stage_clear_005", "stage_clear_010", "stage_clear_020"))
            << service;
    }
}

TEST_F(AnalyticsTest, AOnceOnlyEventStaysSentAcrossRestartsWipesAndUpgrades) {
    IOUtility::PlayerPrefs::SaveEncryptedObject("AdjustEventLog", AdjustEventManager::AdjustEventLogData{{"legacy"}});
    const EventKey<int> once("once", "n");
    Activate();
    EXPECT_TRUE(Manager().SendUniqueEvent(once, 1));
    EXPECT_FALSE(Manager().SendUniqueEvent(once, 2));
    EXPECT_FALSE(Manager().SendUniqueEvent(EventKey<>("legacy")));
    Manager().SendEvent(Keys::Play10TimesKey);
    Restart();
    IOUtility::PlayerPrefs::DeleteExceptSettings();
    Restart();
    Activate();
    EXPECT_FALSE(Manager().SendUniqueEvent(once, 3));
    EXPECT_FALSE(Manager().SendUniqueEvent(Keys::Play10TimesKey));
    EXPECT_THAT(Heard("app", "once"), ElementsAre(R"(once {"n":1})"));
}

TEST_F(AnalyticsTest, ASinkThatThrowsDoesNotStopTheOthers) {
    struct Counter : AnalyticsAdapter {
        bool _SendEvent(const IEventKey&, EventValues) override {
            ++calls;
            return isBroken ? throw std::runtime_error("unplugged") : true;
        }
        bool isBroken = false;
        int calls = 0;
    };
    const auto broken = std::make_shared<Counter>();
    const auto sound = std::make_shared<Counter>();
    broken->isBroken = true;
    Manager().AddAdapter(broken);
    Manager().AddAdapter(sound);
    EXPECT_TRUE(Manager().SendEvent(Keys::BeginTutorialKey));
    EXPECT_TRUE(log.Contains("Fail to send event:tutorial_begin @ "));
    EXPECT_THAT(Manager().GetSentEventNames(), ElementsAre("tutorial_begin"));
    Manager().RemoveAdapter(broken);
    Manager().SendEvent(Keys::BeginTutorialKey);
    EXPECT_EQ(broken->calls, 1);
    EXPECT_EQ(sound->calls, 2);
}

TEST_F(AnalyticsTest, EachServiceGetsItsOwnFormOfAnEvent) {
    Activate();
    Manager().SendEvent(Keys::EndStageKey, "A", true);
    Manager().SendEvent(Keys::FirstClearStageKey, "A", 7);
    Manager().SendEvent(Keys::PostRateScoreKey, 4);
    EXPECT_THAT(Heard("app"), Contains(R"(stage_end {"level_name":"A","success":1})"));
    EXPECT_THAT(Heard("engine"), Contains(R"(stage_end {"level_name":"A","success":true})"));
    EXPECT_THAT(Heard("attribution", "stage"),
                ElementsAre(R"(stage_first_end {"failure_count":"7","level_name":"A"})"));
    EXPECT_THAT(Heard("social"),
                testing::IsSupersetOf({R"(stage_end {"fb_level":"A","fb_success":1})",
                                       R"(fb_mobile_level_achieved {"fb_level":"A","failure_count":7})",
                                       R"(fb_mobile_rate {"score":4,"fb_max_rating_value":5,"value_to_sum":4.0})"}));
}

TEST_F(AnalyticsTest, RevenueIsCheckedAndReachesEachServiceOnce) {
    const auto pay = [](double amount) {
        Manager().SendAdRevenueEvent({amount, "USD", "net", Ads::AdType::Rewarded, "unit", "place", "exact"});
    };
    AnalyticsServices::Instance().MediationType = Ads::AdMediationType::ApplovinMax;
    Activate();
    for (const double amount : {0.0, -1.0, 1.0, 0.5}) {
        pay(amount);
    }
    EXPECT_THAT(Heard("app", "invalid"),
                ElementsAre(HasSubstr(R"(1.0,"currency":"USD","reason":"IAA, Rewarded, net")")));
    EXPECT_THAT(Heard("app", "ad_"),
                ElementsAre(HasSubstr(R"("ad_format":"","value":0.5)"), StartsWith("ad_revenue_paid")));
    EXPECT_THAT(Heard("attribution", "ad_"), ElementsAre(HasSubstr(R"("revenue":0.5)")));

    AnalyticsServices::Instance().MediationType = Ads::AdMediationType::Dummy;
    pay(0.5);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Dummy"), HasSubstr("Dummy")));
    EXPECT_EQ(Heard("app", "ad_revenue_paid").size(), 2U);
}

TEST_F(AnalyticsTest, TheSocialServiceStartsOnceAndOnlyWhenAllowed) {
    FacebookAnalytics::Instance().Activate(false);
    Tick(3);
    EXPECT_EQ(social.initializations, 0);
    FacebookAnalytics::Instance().Activate(true);
    Activate();
    EXPECT_EQ(social.initializations, 1);

    Restart();
    Manager().SendEvent(Keys::BeginTutorialKey);
    Activate();
    EXPECT_EQ(social.initializations, 1);
    EXPECT_THAT(Heard("social"), Contains("tutorial_begin"));
}

TEST_F(AnalyticsTest, ADebugBuildCollectsNothingButCrashes) {
    host.device.isDebugBuild = true;
    Activate();
    Manager().SendEvent(Keys::Play10TimesKey);
    EXPECT_FALSE(host.files->Exists(host.dataFolder / "analytics.jsonl"));
    EXPECT_TRUE(app.isReportingCrashes);
    EXPECT_FALSE(attribution.config);

    std::string token;
    FirebaseAnalytics::Instance().GetToken([&token](bool, const std::string& text) { token = text; }, false);
    RunFor(9);
    EXPECT_EQ(token, "");
    RunFor(2);
    EXPECT_THAT(token, StartsWith("local-"));
    EXPECT_FALSE(log.Contains(token));
}

TEST_F(AnalyticsTest, TheFirstPaidAttributionIsKeptAndTheInstallerIsReportedWhenItChanges) {
    Activate();
    attribution.ChangeAttribution({"Organic", "none", 9.0, "EUR"});
    attribution.ChangeAttribution({"A", "spring", 0.256, "USD"});
    attribution.ChangeAttribution({"B", "autumn", 3.0, "JPY"});
    Tick(2);
    for (const char* installer : {"", "shop", "shop"}) {
        host.device.installerName = installer;
        Restart();
        Activate();
    }
    EXPECT_EQ(Manager().GetInitialAttributionNetwork(), "A");
    EXPECT_EQ(Manager().GetInitialAttributionCampaign(), "spring");
    EXPECT_EQ(Manager().GetInitialAttributionCPI(), "0.26 USD");
    EXPECT_THAT(Heard("attribution", "register"), ElementsAre(HasSubstr(R"(:"")"), HasSubstr("shop")));
    EXPECT_THAT(Heard("app", "register"), IsEmpty());
    EXPECT_THAT(Heard("app"), Contains(HasSubstr("adjust_id")).Times(1));
}

TEST_F(AnalyticsTest, TheRemoteFetchWaitsForActivationUntilItsTimeRunsOut) {
    using RemoteConfig::RemoteConfigManager;
    auto& server = host.Provide<Platform::RemoteConfigService>(std::make_shared<Platform::LocalRemoteConfig>(host));
    RemoteConfigManager::Instance().FetchAsync(1h, 2s, nullptr);
    RunFor(3);
    EXPECT_EQ(RemoteConfigManager::Instance().GetState(), RemoteConfigManager::State::Failed);
    EXPECT_THAT(server.fetchRequests, IsEmpty());
    Activate();
    EXPECT_EQ(RemoteConfigManager::Instance().GetState(), RemoteConfigManager::State::Fetched);

    Restart();
    app.availability = Platform::AppAnalyticsService::Availability::Unavailable;
    Activate();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Could not resolve")));
    EXPECT_EQ(server.fetchRequests.size(), 1U);
}

TEST_F(AnalyticsTest, ThePlayersRecordsReportTheirMilestones) {
    StartUp();
    Tick(3);
    auto& user = User::UserDataManager::Instance();
    auto& scores = StageSystem::StageScoreManager::Default();
    for (int game = 1; game <= 11; ++game) {
        scores.StartStage(3);
        game <= 6 ? scores.Fail(3) : void(scores.Success(3));
    }
    user.EarnVirtualCoin(user.GetVirtualCoin("gems"), 5);
    user.SpendVirtualCoin(user.GetVirtualCoin("gems"), 2);
    clock->Advance(72h);
    for (const bool isSuspended : {true, false, true, false}) {
        runtime->SetSuspended(isSuspended);
    }
    EXPECT_THAT(Heard("app", "stage_first"),
                ElementsAre(StartsWith("stage_first_start"), HasSubstr(R"("failure_count":6)")));
    EXPECT_THAT(Heard("app", "stage_clear"), ElementsAre("stage_clear_001", "stage_clear_005"));
    EXPECT_THAT(Heard("app", "play"), ElementsAre("play_10_times"));
    EXPECT_THAT(Heard("app", "daily"), ElementsAre("daily_activation_003"));
    EXPECT_THAT(Heard("app", "virtualcoin"),
                ElementsAre(R"(virtualcoin_get {"virtualcoin_id":"gems","quantity":5})",
                            R"(virtualcoin_consume {"virtualcoin_id":"gems","quantity":-2})"));
}

TEST_F(AnalyticsTest, MediationEventsWaitForASuccessfulStart) {
    using namespace ApplovinEventManager;
    auto& mediation = host.Provide<Platform::AdMediationService>(std::make_shared<Platform::LocalAdMediation>(host));
    SendEventOfVirtualResourceTransaction(ResourceType::Gems, -3);
    for (const bool isSuccess : {false, true}) {
        SendEventOfAppOpen();
        SendEventOfTutorialComplete();
        EXPECT_THAT(Heard("mediation"), IsEmpty());
        mediation.configuration.isSuccess = isSuccess;
        mediation.Initialize({});
        Tick(2);
    }
    Restart();
    SendEventOfTutorialComplete();
    SendEventOfAppOpen();
    EXPECT_THAT(Heard("mediation"), ElementsAre(R"(virtual_resource_transaction {"resource_type":"GEMS","value":"-3"})",
                                                "app_open", "tutorial_complete", "app_open"));
}

TEST_F(AnalyticsTest, TheDemoBuildIsKnownByItsIdOrAnIdBelowIt) {
    for (const auto& [id, isDemo] : {std::pair("com.brindle.demo", true), std::pair("com.brindle.demo.beta", true),
                                     std::pair("com.brindle.demox", false), std::pair("com.example.cordial", false)}) {
        host.device.applicationId = id;
        EXPECT_EQ(AnalyticsServices::IsDemoBundleId(), isDemo) << id;
    }
}

TEST_F(AnalyticsTest, TheJournalIsRotatedBeforeItOutgrowsItsLimit) {
    const Platform::AnalyticsJournal journal(host, "test");
    const std::string big(Platform::AnalyticsJournal::MaxBytes / 2, 'x');
    journal.Append("first", {{"text", big}});
    journal.Append("second", {{"text", big}});
    journal.Append("third");
    EXPECT_THAT(Heard("test"), ElementsAre(StartsWith("second"), "third"));
    EXPECT_THAT(host.files->Read(host.dataFolder / "analytics.1.jsonl").value_or(""), HasSubstr("first"));
}

}  // namespace
}  // namespace Cordial::RoverAvizuv::Analytics
