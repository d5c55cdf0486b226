#include "engine/ui/UiSystem.h"
#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsServices.h"
#include "framework/dialogs/LocalizationManager.h"
#include "framework/dialogs/TopDialogsManager.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/notifications/ReengagementNotificationManager.h"
#include "framework/store/RateManager.h"
#include "framework/store/StoreManager.h"
#include "framework/ui/Gauge.h"
#include "framework/ui/LongPressButton.h"
#include "framework/ui/RateStar.h"
#include "framework/ui/RegexHypertext.h"
#include "framework/ui/ScrollInertiaSnap.h"
#include "platform/services/UrlOpener.h"
#include "support/DialogTest.h"

namespace Cordial::RoverAvizuv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DialogsTest : public DialogTest {
protected:
    Platform::RecordingUrlOpener& links =
        host.Provide<Platform::UrlOpener>(std::make_shared<Platform::RecordingUrlOpener>());
    Platform::LocalNotifications& notifications =
        host.Provide<Platform::Notifications>(std::make_shared<Platform::LocalNotifications>(host));
};

TEST_F(DialogsTest, TextsFollowTheLanguageAndFallBackToEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh-TW", "繁"}, {"zh-CN", "简"}, {"ja-JP", "A\u00A0B"}, {"pt-BR", "a b"}, {"ko-KR", "a b"}};
    for (const auto& [locale, text] : cases) {
        host.device.locale = locale;
        Restart();
        Assets::Override("Fernbase_Localization.txt",
                         "\ten\tja\tko\tzh-Hans\tzh-Hant\nkey\ta b\tA B\t\t简\t繁\nshort\ts\n");
        EXPECT_EQ(UI::LocalizationManager::Instance().Get("key"), text) << locale;
    }
    auto& texts = UI::LocalizationManager::Instance();
    UI::LocalizationManager::SetSelectedLanguage("zh-Hans");
    EXPECT_EQ(texts.Get("key"), "简");
    EXPECT_EQ(texts.GetValues("short").size(), 8);
    EXPECT_EQ(texts.Get("absent"), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[absent] must contain English")));
}

TEST_F(DialogsTest, TheConsentDialogLinksBothPagesInEveryLanguageAndOnlyAcceptClosesIt) {
    for (const char* locale : {"en-US", "ja-JP", "de-DE", "fr-FR", "es-ES", "ko-KR", "zh-CN", "zh-TW"}) {
        SCOPED_TRACE(locale);
        host.device.locale = locale;
        Restart();
        int accepted = 0;
        UI::TopDialogsManager::Instance().ShowConsentDialog([&] { ++accepted; });
        Tap({5, 5});
        const auto& text = *Scene::Current().FindComponent<UI::RegexHypertext>();
        EXPECT_THAT(text.text, HasSubstr("Cordial"));
        for (const Rect& box : {text.LinkBoxes().at(0), text.LinkBoxes().back()}) {
            Tap(text.Owner().ToWorld(Vec3(box.Center(), 0)));
        }
        EXPECT_THAT(std::exchange(links.opened, {}),
                    ElementsAre(Store::StoreManager::TermsURL, Store::StoreManager::PrivacyPolicyURL));
        EXPECT_EQ(accepted, 0);
        Press("Accept");
        EXPECT_EQ(accepted, 1);
        EXPECT_FALSE(CanPress("Accept"));
    }
}

TEST_F(DialogsTest, ALinkTextIsAPatternAndABrokenOneLinksNothing) {
    auto& text = *Build(R"({"Canvas": {}, "children": [
        {"RectTransform": {"size": [1000, 200]}, "RegexHypertext": {"text": "Terms of Service [EU", "fontSize": 40}}]})")
                      .GetComponentInChildren<UI::RegexHypertext>();
    std::vector<std::string> clicked;
    for (const char* pattern : {"[EU", "Terms.of"}) {
        text.OnClick(pattern, Colors::Black, [&](const std::string& link) { clicked.push_back(link); });
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no link for [EU")));
    ASSERT_EQ(text.LinkBoxes().size(), 1);
    Tap(text.Owner().ToWorld(Vec3(text.LinkBoxes().front().Center(), 0)));
    EXPECT_THAT(clicked, ElementsAre("Terms of"));
}

TEST_F(DialogsTest, WithoutATemplateNothingIsShownOrAccepted) {
    Assets::Override("Settings/TopDialogsManager.json", "{}");
    UI::TopDialogsManager::Instance().ShowConsentDialog([] { ADD_FAILURE(); });
    EXPECT_FALSE(Store::Rate::RateManager::Instance().ShowRateDialog(true));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Fernbase_TopDialogs")));
}

TEST_F(DialogsTest, OnlyAnOlderReleaseBuildIsForcedToUpdate) {
    struct Case {
        const char* installed;
        const char* minimum;
        bool isDebugBuild;
        bool isForced;
    };
    for (const Case& each : {Case{"4.0.10", "4.0.9", false, false},
                             {"4.0", "4.0.0", false, true},
                             {"1.0", "2.0", true, false},
                             {"1.0", "", false, false},
                             {"1.0", "2", false, false},
                             {"1.0", "2.x", false, false},
                             {"1.0", "2.0", false, true}}) {
        host.device.version = each.installed;
        host.device.isDebugBuild = each.isDebugBuild;
        RestartServing(Json::Object{{"forced_min_app_version", each.minimum}});
        Store::StoreManager::CheckMinAppVersion();
        RunFor(1);
        EXPECT_EQ(CanPress("Accept"), each.isForced) << each.installed << " against " << each.minimum;
    }
    Press("Accept");
    EXPECT_THAT(links.opened, ElementsAre("market://details?id=com.example.cordial"));
    EXPECT_TRUE(CanPress("Accept"));
}

TEST_F(DialogsTest, ALinkOutSkipsTheNextAppOpenAdAndStartsNoAdsInABuildWithout) {
    Store::StoreManager::OpenTermsOfService();
    EXPECT_TRUE(Ads::AdManager::Instance().SkipsAppOpenAdsOnce);

    Restart();
    Assets::Override("Settings/AdManager.json", "");
    auto& services = Analytics::AnalyticsServices::Instance();
    const Ads::AdMediationType before = services.MediationType;
    Store::StoreManager::OpenPrivacyPolicy();
    // The ad manager tells analytics its mediation as soon as it starts.
    EXPECT_EQ(services.MediationType, before);
    EXPECT_THAT(links.opened, ElementsAre(Store::StoreManager::TermsURL, Store::StoreManager::PrivacyPolicyURL));
}

TEST_F(DialogsTest, ARatingIsAskedAgainAfterTwelveHoursAndNeverAfterAnAnswer) {
    using Store::Rate::RateManager;
    ASSERT_TRUE(RateManager::Instance().ShowRateDialog(false));
    Tap({5, 5});
    EXPECT_THAT(UiSystem::Current().Stack().ReadableTexts(), IsEmpty());

    Restart();
    clock->Advance(11h);
    EXPECT_FALSE(RateManager::Instance().ShowRateDialog(false));
    clock->Advance(1h);
    for (const char* star : {"Star3", "Star4"}) {
        ASSERT_TRUE(RateManager::Instance().ShowRateDialog(!links.opened.empty()));
        Tick();
        Tap(Scene::Current().FindObject(star)->Position());
    }
    EXPECT_THAT(links.opened,
                ElementsAre("mailto:feedback+com.example.cordial@example.com?subject=Cordial%281.0.0%29%20Feedback"
                            "&body=Please%20tell%20us%20what%20you%20didn%27t%20like%3A%20",
                            "market://details?id=com.example.cordial"));
    Restart();
    clock->Advance(24h * 400);
    EXPECT_FALSE(RateManager::Instance().ShowRateDialog(false));
    EXPECT_EQ(RateManager::Instance().RateScore(), 4);
}

TEST_F(DialogsTest, AReleasedStarLightsThoseUpToItAndAnswersTheLatestRequest) {
    auto& dialogs = UI::TopDialogsManager::Instance();
    std::vector<int> answers;
    dialogs.ShowRateDialog([&](int score) { answers.push_back(score); }, [] { ADD_FAILURE(); });
    dialogs.ShowRateDialog([&](int score) { answers.push_back(10 * score); }, [] { ADD_FAILURE(); });
    Tick();
    std::string lit;
    const auto stars = Scene::Current().FindComponents<UI::RateStar>();
    Tap(stars.at(2)->Owner().Position());
    for (const UI::RateStar* star : stars) {
        lit += star->IsOn() ? '*' : '-';
    }
    EXPECT_EQ(lit, "***--");
    EXPECT_THAT(answers, ElementsAre(30));
}

TEST_F(DialogsTest, RemindersAreScheduledOnSuspendAndWithdrawnOnResume) {
    struct Case {
        const char* entry;
        size_t count;
        const char* last;
    };
    const Case cases[] = {
        {R"("delay": "1d")", 1, "01-02 12:00"},
        {R"("time": "19:00")", 1, "01-01 19:00"},
        {R"("time": "9:30")", 1, "01-02 09:30"},
        {R"("delay": "2d", "time": "19:00", "repeat": "1DX3")", 3, "01-05 19:00"},
        {R"("delay": "1h", "repeat": "1h")", 100, "01-05 16:00"},
        {R"("delay": "1h", "repeat": "1hx2000000000")", 100, "01-05 16:00"},
        {R"("delay": "1h", "repeat": "1dx0")", 0, ""},
        {R"("delay": "1h", "repeat": "999wx100")", 0, ""},
        {R"("delay": "99999999999w")", 0, ""},
        {R"("delay": "soon")", 0, ""},
        {R"("delay": "1h", "time": "25:00")", 0, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.entry);
        RestartServing(Json::Object{
            {"reengagement", fmt::format(R"({{"notifications": [{{"body": " Come back ", {}}}]}})", each.entry)}});
        Notification::ReengagementNotificationManager::Instance();
        RunFor(0.5f);
        runtime->SetSuspended(true);
        ASSERT_EQ(notifications.schedule.size(), each.count);
        if (each.count > 0) {
            EXPECT_EQ(FormatDateTime(notifications.schedule.back().fireTime + 1s, "MM-dd HH:mm"), each.last);
            EXPECT_EQ(notifications.schedule.back().title, "Come back");
            EXPECT_EQ(notifications.schedule.back().text, "Tap to play!");
        }
        runtime->SetSuspended(false);
        EXPECT_THAT(notifications.schedule, IsEmpty());
    }
}

TEST_F(DialogsTest, ThePermissionIsAskedOnceWhateverTheAnswerAndPushesAreRelayed) {
    notifications.answer = Platform::PermissionAnswer::Denied;
    int continued = 0;
    for (int launch = 0; launch < 2; ++launch) {
        RestartServing(Json::Object());
        Notification::NotificationManager::Instance().RequestIfNeeded([&] { ++continued; });
        RunFor(0.5f);
    }
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(notifications.permissionRequests, 1);

    std::string heard;
    Notification::NotificationManager::Instance().MessageReceived.AddListener(
        [&](const auto& message) { heard += message.body; });
    notifications.Push({.body = "Hello"});
    Tick();
    EXPECT_EQ(heard, "Hello");
    EXPECT_EQ(Notification::NotificationManager::Instance().RegistrationToken, "local-token");
}

TEST_F(DialogsTest, AFlingMovesNoMorePagesThanItsLimitAndOnePageStaysPut) {
    for (const int pages : {5, 1}) {
        Restart();
        auto& view = *Build(fmt::format(R"({{"Canvas": {{}}, "children": [{{
            "ScrollInertiaSnap": {{"content": "Pages", "horizontal": true, "vertical": false}},
            "children": [{{"name": "Pages", "RectTransform": {{"anchor": "left", "size": [{}, 1000]}}}}]}}]}})",
                                        pages * 1080))
                          .GetComponentInChildren<UI::ScrollInertiaSnap>();
        view.InitPages(pages, 0);
        view.TnertiaMoveLimit(1, 1);
        std::vector<int> snapped;
        view.OnFinishSnap.AddListener([&](int page) { snapped.push_back(page); });
        Tick();
        host.input.Press({520, 480});
        for (float x = 520; x > 0; x -= 100) {
            host.input.Move({x, 480});
            Tick();
        }
        host.input.Release();
        RunFor(2);
        EXPECT_THAT(snapped, ElementsAre(pages > 1 ? 1 : 0));
        EXPECT_NEAR(view.content->AnchoredPosition().x, pages > 1 ? -1080 : 0, 0.1f);
    }
}

TEST_F(DialogsTest, HelpersFitFillAndTimeTheirRectangles) {
    host.screen.safeInsets.top = 96;
    SceneObject& canvas = Build(R"({"Canvas": {}, "children": [
        {"name": "Safe", "RectTransform": {"anchor": "stretch"}, "SafeAreaBounds": {}, "RoverAvizuv.UI.Panel": {}, "LongPressButton": {}},
        {"RectTransform": {"size": [400, 50]}, "Gauge": {"bar": "Bar"}, "children": [{"name": "Bar", "RectTransform": {"anchor": "left"}}]},
        {"RectTransform": {"size": [620, 900]}, "children": [{"name": "Cell", "RectTransform": {}}],
         "ResizedGridLayoutGroup": {"constraint": "FixedColumnCount", "constraintCount": 3, "cellSize": [100, 50], "spacing": 10}}]})");
    const auto sizeOf = [](const char* name) {
        return Scene::Current().FindObject(name)->GetComponent<RectTransform>()->Size();
    };
    canvas.GetComponentInChildren<UI::Gauge>()->SetRatio(1.5f);
    int longPresses = 0;
    canvas.GetComponentInChildren<UI::LongPressButton>()->onLongPress.AddListener([&] { ++longPresses; });
    Tap({100, 100});
    host.input.Press({100, 100});
    RunFor(3);
    EXPECT_EQ(longPresses, 1);
    EXPECT_THAT(sizeOf("Safe"), IsNear(Vec2(1080, 1728), 0.01f));
    EXPECT_EQ(sizeOf("Bar").x, 400);
    EXPECT_THAT(sizeOf("Cell"), IsNear(Vec2(200, 100), 0.01f));
}

}  // namespace
}  // namespace Cordial::RoverAvizuv
