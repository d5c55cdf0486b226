#include "engine/assets/TextAsset.h"
#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "framework/config/RemoteConfigBinding.h"
#include "framework/config/RemoteConfigManager.h"
#include "framework/user/UserDataManager.h"
#include "support/DialogTest.h"

namespace Cordial::RoverAvizuv::RemoteConfig {
namespace {

using namespace std::chrono_literals;
using Error = RemoteConfigManager::Error;
using Outcome = Platform::RemoteConfigService::Outcome;
using testing::ElementsAre;

class RemoteConfigTest : public DialogTest {
protected:
    RemoteConfigTest() { Connect(); }

    static RemoteConfigManager& Config() { return RemoteConfigManager::Instance(); }

    void Connect() {
        server =
            &host.Provide<Platform::RemoteConfigService>(std::make_shared<Platform::LocalRemoteConfig>(host, file));
    }
    /// Without the settings asset, the activation starts no fetch of its own.
    void ActivateAnalytics() {
        Assets::Override("Settings/RemoteConfigManager.json", "");
        Analytics::FirebaseAnalytics::Instance().Activate(true);
        Tick();
    }
    void Serve(std::string_view json) { host.files->Write(file, json); }
    void Activate(std::string_view json) {
        ActivateAnalytics();
        Serve(json);
        Config().FetchAsyncAndActivateForABTest(true);
        Tick(2);
    }
    void Fetch(std::string caller) {
        Config().FetchAsync(
            [this, caller](Error error) { heard.push_back(caller + " " + std::string(EnumName(error))); });
    }
    void Listen() {
        Config().AddFetchedForABTestEventListener([this] { heard.emplace_back("usable"); },
                                                  [this](Error error) { heard.emplace_back(EnumName(error)); });
    }

    Platform::Path file = host.dataFolder / "Served.json";
    Platform::LocalRemoteConfig* server = nullptr;
    std::vector<std::string> heard;
};

TEST_F(RemoteConfigTest, StartUpFetchesOnceAndListenersFindTheValuesActive) {
    Serve(R"({"conversion_value_type": "ad_impressions", "price": 5})");
    StartUp();
    int price = 0;
    Config().AddFetchedForABTestEventListener([&price] { price = Config().GetInt("price", 1); }, [](Error) {});
    Tick(5);
    EXPECT_EQ(price, 5);
    EXPECT_EQ(User::UserDataManager::Instance().GetConversionValueType(), User::ConversionValueType::AdImpressions);
    EXPECT_THAT(server->fetchRequests, ElementsAre(12h));
}

TEST_F(RemoteConfigTest, CallersShareAFetchAndItsValuesWaitForActivation) {
    ActivateAnalytics();
    Serve(R"({"price": 5})");
    server->delaySeconds = 1;
    Fetch("a");
    Config().FetchAsync([](Error) { throw std::runtime_error("a careless caller"); });
    Fetch("b");
    RunFor(0.5f);
    EXPECT_TRUE(heard.empty());
    RunFor(1);
    Fetch("c");
    EXPECT_THAT(heard, ElementsAre("a None", "b None", "c None"));
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(server->fetchRequests.size(), 1U);
    EXPECT_EQ(Config().GetInt("price", 1), 1);

    Restart();  // Quitting activates them for the next run.
    Connect();
    EXPECT_EQ(Config().GetInt("price", 1), 5);
}

TEST_F(RemoteConfigTest, EveryFailureIsAnsweredAndTheNextFetchTriesAgain) {
    ActivateAnalytics();
    Listen();
    Fetch("missing");
    Tick();
    EXPECT_TRUE(log.Contains("there is no such file"));
    Serve("{\"price\": ");
    Fetch("malformed");
    Tick();
    Serve("{}");
    server->fetchOutcome = Outcome::Canceled;
    Fetch("canceled");
    Listen();
    Tick();
    server->fetchOutcome = Outcome::Completed;
    server->activationOutcome = Outcome::Faulted;
    Fetch("sound");
    Listen();
    Tick(2);
    EXPECT_THAT(heard, ElementsAre("Faulted", "missing Faulted", "malformed Faulted", "canceled Canceled", "Faulted",
                                   "sound None", "Faulted"));
}

TEST_F(RemoteConfigTest, SensitiveRegionMakesNoRequest) {
    ActivateAnalytics();
    host.device.locale = "zh-CN";
    Fetch("a");
    Listen();
    EXPECT_THAT(heard, ElementsAre("a Faulted", "Faulted"));
    EXPECT_TRUE(server->fetchRequests.empty());
}

TEST_F(RemoteConfigTest, GettersConvertOrGiveTheDefault) {
    struct Offer : RemoteConfigJson {
        int price = 1;
        void Describe(Fields& fields) { fields.Add("price", price); }
    };
    host.files->Write(host.dataFolder / "Secret.txt", "secret");
    const Platform::Path secret = host.dataFolder / "Secret";
    Activate(Json(Json::Object{{"on", true},
                               {"wide", (std::int64_t{1} << 32) + 3},
                               {"rate", "0.5"},
                               {"offer", Json::Object{{"price", 7}, {"newer", 0}}},
                               {"broken", "{\"price\":"},
                               {"inside", "Settings/Layers"},
                               {"absolute", secret.string()},
                               {"climbing", secret.lexically_relative(host.assetFolder).string()}})
                 .Dump());
    EXPECT_TRUE(Config().GetBool("on", false));
    EXPECT_EQ(Config().GetInt("wide", 0), 3);
    EXPECT_EQ(Config().GetFloat("rate", 0), 0.5f);
    EXPECT_EQ(Config().GetInt("broken", 9), 9);
    EXPECT_EQ(Config().GetString("absent", "default"), "default");
    EXPECT_EQ(Config().GetJson("offer", Offer()).price, 7);
    EXPECT_EQ(Config().GetJson("offer", Offer()).ConfigKey, "offer");
    EXPECT_EQ(Config().GetJson("broken", Offer()).price, 1);
    EXPECT_TRUE(Config().GetResource<TextAsset>("inside", nullptr));
    EXPECT_FALSE(Config().GetResource<TextAsset>("absolute", nullptr));
    EXPECT_FALSE(Config().GetResource<TextAsset>("climbing", nullptr));

    auto type = User::ConversionValueType::None;
    EXPECT_TRUE(RemoteConfigManager::TryParse("2", type));
    EXPECT_FALSE(RemoteConfigManager::TryParse("3", type));
    EXPECT_EQ(type, User::ConversionValueType::Revenue);
}

struct Tuned : Component, RemoteConfigurableAttribute {
    float speed = 2;
    int lives = 3;

    void DescribeRemoteValues(RemoteConfigMemberInfoPackage& package) const override {
        package.AddField("speed", &Tuned::speed, {.Key = "top_speed"});
        package.AddField("lives", &Tuned::lives);
    }
};

TEST_F(RemoteConfigTest, BindingsWriteActivatedValuesIntoLivingComponents) {
    Tuned& tuned = SceneObject::Create("Tuned").AddComponent<Tuned>();
    Config().RegisterRemoteConfigValuesInCurrentScene();
    Activate(R"({"top_speed": 4.5})");
    EXPECT_EQ(tuned.speed, 4.5f);
    EXPECT_EQ(Config().GetInt("lives", 0), 3);

    tuned.Owner().DestroyNow();
    Activate("{}");
}

}  // namespace

}  // namespace Cordial::RoverAvizuv::RemoteConfig
