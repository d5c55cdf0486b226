#include "engine/assets/Fields.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/core/MainThreadActionContainer.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "framework/core/SettingsObject.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <thread>

namespace Cordial::RoverAvizuv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

using CoreTest = EngineTest;

struct Tuning : SettingsObject<Tuning> {
    int speed = 1;
    int inits = 0;

    void Describe(Fields& fields) override { fields.Add("speed", speed); }
    void Init() override { ++Instance().inits; }
};

TEST_F(CoreTest, SettingsObjectIsItsAssetOrItsDefaultsAndInitialisesOnce) {
    EXPECT_FALSE(Tuning::Exists());
    EXPECT_EQ(Tuning::Instance().speed, 1);
    EXPECT_EQ(Tuning::Instance().inits, 1);

    Restart();
    Assets::Override("Settings/Tuning.json", R"({"speed": 4})");
    EXPECT_EQ(Tuning::LoadFromResources()->inits, 0);
    EXPECT_EQ(Tuning::Instance().speed, 4);
}

struct Lone : SingletonMonoBehaviour<Lone> {
    int* calls = nullptr;
    bool isAwake = false;

    void AwakeValidly() override { isAwake = true; }
    void Update() override { ++*calls; }
};

TEST_F(CoreTest, SecondSingletonRemovesItselfWithoutEverRunning) {
    EXPECT_FALSE(Lone::IsInstantiated());
    int updates = 0;
    Lone::Instance().calls = &updates;
    EXPECT_EQ(Lone::Instance().Owner().name, "Lone");
    const Ref<SceneObject> other = SceneObject::Create("Other");
    const Ref<Lone> second = other->AddComponent<Lone>();
    second->calls = &updates;
    EXPECT_FALSE(second->isAwake);
    Tick();
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(other && !second);

    Lone::Instance().Owner().DestroyNow();
    EXPECT_FALSE(Lone::IsInstantiated());
    EXPECT_TRUE(Lone::Instance().isAwake);
}

TEST_F(CoreTest, ResumeSpansFromTheFirstPause) {
    std::vector<TimeSpan> spans;
    ApplicationStatusDetector::Instance().OnResume.AddListener([&spans](TimeSpan span) { spans.push_back(span); });
    for (const bool isPaused : {false, true, true, false, false}) {
        runtime->SetSuspended(isPaused);
        clock->Advance(1min);
    }
    EXPECT_THAT(spans, ElementsAre(2min));
}

TEST_F(CoreTest, OnlyATurnBetweenUprightOrientationsIsReported) {
    using enum Platform::DeviceOrientation;
    host.screen.allowedOrientations = 4;
    host.screen.orientation = FaceUp;
    std::vector<Platform::DeviceOrientation> turns;
    ApplicationStatusDetector::Instance().OnChangeOrientation.AddListener([&turns](auto to) { turns.push_back(to); });
    for (const auto orientation : {Portrait, FaceUp, Portrait, FaceDown, LandscapeLeft, LandscapeLeft}) {
        host.screen.orientation = orientation;
        RunFor(0.2f);
    }
    EXPECT_THAT(turns, ElementsAre(LandscapeLeft));
}

TEST_F(CoreTest, QueuedActionsRunInOrderOnTheMainThreadDespiteAnError) {
    auto& container = MainThreadActionContainer::Instance();
    std::string order;
    std::jthread([&] {
        container.AddActionOnLateUpdate(DoAfterFramesCoroutine(0, [&] { order += "late "; }), true);
        container.AddActionOnUpdate([] { throw std::runtime_error("careless"); }, true);
        container.AddActionOnUpdate([&] { container.AddActionOnUpdate([&] { order += "next"; }); }, true);
        container.AddActionOnUpdate([&] { order += "update "; }, true);
        container.AddActionOnFixedUpdate([&] { order += "fixed "; }, true);
    }).join();
    container.AddActionOnUpdate([&] { order += "now "; }, true);
    Tick(2);
    EXPECT_EQ(order, "now fixed update late next");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("careless")));
}

TEST_F(CoreTest, TimingHelpersCallInTheRightTicks) {
    Component& self = ApplicationStatusDetector::Instance();
    std::map<std::string, std::vector<std::int64_t>> ticks;
    const auto note = [&ticks](const char* name) {
        return [&ticks, name](auto...) { ticks[name].push_back(Time::Tick()); };
    };
    float elapsed = 0;
    DoAfterSeconds(self, 0, note("at once"));
    DoAfterSeconds(self, 1, nullptr);
    DoAfterFrames(self, 2, note("frames"));
    DoAfterSecondsOnFixedUpdate(self, 1, note("fixed"));
    DoRepeatedly(self, 1, true, 3, note("immediate"));
    DoRepeatedly(self, 1, false, 2, note("delayed"));
    DoRepeatedly(self, 1, true, 0, note("never"));
    DoOnEveryUpdate(self, 2, [&elapsed](float seconds) { elapsed = seconds; }, note("finish"));
    DoOnEveryEndOfFrame(self, 0.04f, note("end of frame"), nullptr);
    DoRepeatedlyOnUpdateInSeconds(self, 1.5f, [](int, float) {}, note("cycles"));
    DoAfterFlagActivated(self, [] { return Time::Tick() >= 7; }, note("flag"));
    DoAfterFlagActivated(self, [] { return false; }, [&](bool isUp) { note(isUp ? "up" : "timeout")(); }, 3);
    Tick(200);
    Time::SetScale(0);
    DoAfterSeconds(self, 0.5f, note("paused"));
    DoAfterSecondsRealtime(self, 0.5f, note("real"));
    Tick(60);

    const decltype(ticks) expected{
        {"at once", {0}},       {"frames", {2}},    {"fixed", {61}},          {"immediate", {0, 60, 120}},
        {"delayed", {60, 120}}, {"finish", {121}},  {"end of frame", {1, 2}}, {"cycles", {91, 182}},
        {"flag", {7}},          {"timeout", {181}}, {"real", {230}}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(elapsed, 2);
}

class DownloadTest : public EngineTest {
protected:
    std::string Download(const std::string& from, std::string_view reply) {
        std::string result;
        const RoutineHandle download = ApplicationStatusDetector::Instance().LoadWebText(
            from, [&result](auto& text) { result = "text: " + text; },
            [&result](auto& why) { result = "error: " + why; });
        for (int tick = 0; tick < 10000 && download.IsRunning(); ++tick) {
            Tick();
            server.Serve(reply);
        }
        download.Stop();
        return result;
    }

    LoopbackServer server;
    std::string url = server.url + "/news";
};

TEST_F(DownloadTest, GivesTheBodyOrSaysWhyNot) {
    using testing::StartsWith;
    EXPECT_EQ(Download(url, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"), "text: hello");
    EXPECT_THAT(Download(url, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"),
                testing::AllOf(StartsWith("error: "), HasSubstr("404")));
    EXPECT_THAT(Download(url, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut"), StartsWith("error: "));
    EXPECT_THAT(Download("file://" + (host.assetFolder / "RemoteConfig.json").string(), ""), StartsWith("error: "));
}

}  // namespace

}  // namespace Cordial::RoverAvizuv
