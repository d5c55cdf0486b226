#include "engine/render/Texture.h"
#include "framework/ads/AdManager.h"
#include "framework/consent/ConsentChecker.h"
#include "framework/consent/SensitiveResion.h"
#include "framework/consent/UserPrivacy.h"
#include "framework/promotion/CrossPromotionAdManager.h"
#include "framework/promotion/CrossPromotionAdPlayer.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/Alerts.h"
#include "platform/services/UrlOpener.h"
#include "support/DialogTest.h"
#include "support/LoopbackServer.h"

#include <theora/theoraenc.h>

namespace Cordial::RoverAvizuv::Consent {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ServiceStatus = Platform::ConsentService::Status;
using Stored = ConsentManagementPlatformStatus;

class ConsentTest : public DialogTest {
protected:
    /// Runs the flow, accepting what comes, and says how many dialogs that took.
    int RunFlow() {
        int finished = 0;
        int dialogs = 0;
        ConsentManager::Instance().Activate([&] { ++finished; });
        ConsentManager::Instance().Activate([] { ADD_FAILURE() << "a second call is ignored"; });
        for (RunFor(1); CanPress("Accept"); RunFor(1)) {
            EXPECT_EQ(finished, 0);
            Press("Accept");
            ++dialogs;
        }
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(CanPress("Dismiss")) << "the backdrop is gone";
        return dialogs;
    }

    void Reinstall() {
        runtime.reset();
        host.files->Remove(host.dataFolder);
        mediation.hasUserConsent.reset();
        Restart();
    }

    Platform::LocalConsentService& service =
        host.Provide<Platform::ConsentService>(std::make_shared<Platform::LocalConsentService>(host));
    Platform::LocalAdMediation& mediation =
        host.Provide<Platform::AdMediationService>(std::make_shared<Platform::LocalAdMediation>(host));
};

TEST_F(ConsentTest, APlayerIsAskedOnceAndOnlyAnAcceptedDialogIsConsent) {
    struct Case {
        ServiceStatus status;
        bool fails;
        bool asksEverybody;
        const char* locale;
        int dialogs;
        Stored stored;
    };
    const Case cases[] = {{ServiceStatus::NotRequired, false, true, "en-US", 1, Stored::NotRequired},
                          {ServiceStatus::NotRequired, false, false, "en-US", 0, Stored::NotRequired},
                          {ServiceStatus::NotRequired, false, false, "de-DE", 1, Stored::NotRequired},
                          {ServiceStatus::NotRequired, true, true, "en-US", 1, Stored::Undefined},
                          {ServiceStatus::Required, false, true, "en-US", 1, Stored::Obtained}};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        host.device.locale = each.locale;
        service.refreshedStatus = each.status;
        service.error = each.fails ? std::optional("offline") : std::nullopt;
        Reinstall();
        Assets::Override("Settings/ConsentManager.json",
                         fmt::format(R"({{"shouldShowConsentDialog": {}}})", each.asksEverybody));
        EXPECT_EQ(RunFlow(), each.dialogs);
        EXPECT_EQ(mediation.hasUserConsent.has_value(), each.dialogs > 0);

        Restart();
        EXPECT_EQ(ConsentManager::Instance().GetConsentedToBrindle(),
                  each.dialogs > 0 ? Ternary::True : Ternary::Undefined);
        EXPECT_EQ(ConsentManager::Instance().GetConsentToConsentManagementPlatform(), each.stored);
    }
    EXPECT_EQ(service.formsShown, 1);
    service.refreshedStatus = ServiceStatus::Obtained;
    EXPECT_EQ(RunFlow(), 0);

    ConsentManager::Instance().Reset();
    EXPECT_EQ(ConsentManager::Instance().GetConsentedToBrindle(), Ternary::Undefined);
    EXPECT_EQ(ApplovinConsentChecker::Instance().GetConsent(), ConsentChecker::Status::Unknown);
}

TEST_F(ConsentTest, OnlyTheRealMediationsGoodStartStandsInForTheDialog) {
    for (const auto [isDummy, starts, dialogs] : {std::tuple(false, true, 0), {false, false, 1}, {true, true, 1}}) {
        host.device.isDebugBuild = isDummy;
        mediation.configuration.isSuccess = starts;
        Reinstall();
        Ads::AdManager::Instance().UsesApplovinConsentFlow = true;
        EXPECT_EQ(RunFlow(), dialogs);
        EXPECT_EQ(ConsentManager::Instance().GetConsentedToBrindle(), Ternary::True);
    }
}

TEST_F(ConsentTest, AnObtainedDecisionGoesStaleAfterThirteenMonthsAndCanBeAskedAgain) {
    auto& alerts = host.Provide<Platform::Alerts>(std::make_shared<Platform::LocalAlerts>(host));
    service.refreshedStatus = ServiceStatus::Required;
    RunFlow();
    for (const auto [days, isBusy] : {std::pair(395, false), {2, true}}) {
        clock->Advance(std::chrono::days(days));
        Restart();
        ConsentManager::Instance().Activate({});
        EXPECT_EQ(Scene::Current().FindObject("Indicator") != nullptr, isBusy);
    }
    Restart();
    std::vector<bool> results;
    for (const int button : {1, 0}) {
        alerts.answer = button;
        ConsentManager::Instance().UpdateConsentManagementPlatformStatus(
            [&](bool updated) { results.push_back(updated); });
        RunFor(1);
        EXPECT_FALSE(Scene::Current().FindObject("Indicator"));
    }
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(service.formsShown, 2);
}

TEST_F(ConsentTest, RegionsAndTheAdditionalConsentText) {
    host.device.timeZone = "US/Pacific";
    EXPECT_FALSE(SensitiveResion::IsSensitiveToPrivacy());
    SensitiveResion::IsSensitiveToCCPA() = true;
    EXPECT_TRUE(SensitiveResion::IsSensitiveToPrivacy());

    const auto answers = [&](int applies, const char* text) {
        service.sharedValues = Json::Object{{"IABTCF_gdprApplies", applies}, {"IABTCF_AddtlConsent", text}};
        return UserPrivacy::IsConsentedWithACString(
            std::array{Ads::AdNetwork::AppLovin, Ads::AdNetwork::LINE, Ads::AdNetwork::Nend});
    };
    EXPECT_THAT(answers(1, "2~89.1301~dv.3214"), ElementsAre(Ternary::True, Ternary::False, Ternary::Undefined));
    EXPECT_THAT(answers(1, "2"), testing::Each(Ternary::Undefined));
    EXPECT_THAT(answers(0, "2~1301"), testing::Each(Ternary::Undefined));
}

/// A second of black and then a second of white.
std::string MakeClip() {
    constexpr int Side = 32;
    constexpr std::size_t Pixels = std::size_t{Side} * Side;
    constexpr int Frames = 20;
    th_info info;
    th_info_init(&info);
    info.frame_width = info.frame_height = info.pic_width = info.pic_height = Side;
    info.fps_numerator = Frames / 2;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_444;
    info.quality = 48;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_comment comment;
    th_comment_init(&comment);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);

    std::string bytes;
    ogg_packet packet;
    const auto write = [&] {
        ogg_stream_packetin(&stream, &packet);
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        write();
    }
    for (int frame = 0; frame < Frames; ++frame) {
        std::vector<unsigned char> luma(Pixels, frame < Frames / 2 ? 16 : 235);
        std::vector<unsigned char> chroma(Pixels, 128);
        th_ycbcr_buffer planes = {
            {Side, Side, Side, luma.data()}, {Side, Side, Side, chroma.data()}, {Side, Side, Side, chroma.data()}};
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, frame == Frames - 1, &packet) > 0) {
            write();
        }
    }
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return bytes;
}

TEST_F(ConsentTest, ACrossPromotionPlaysItsVideoReportsItAndOpensItsLink) {
    using namespace CrossPromotion;
    auto& links = host.Provide<Platform::UrlOpener>(std::make_shared<Platform::RecordingUrlOpener>());
    LoopbackServer server;
    Assets::Override("Clip.ogv", MakeClip());
    Assets::Override("Settings/CrossPromotionAdManager.json",
                     fmt::format(R"({{"presetCrossPromotionAdSettings": {{"settings": [
        {{"AppTitleText": "Ourselves", "AppIdentifier": "com.example.cordial", "VideoClip": "Clip"}},
        {{"AppTitleText": "Other", "AppIdentifier": "other", "VideoClip": "Clip",
          "AndroidClickLink": "https://example.com/go?to=1", "AndroidImpressionLink": "{}/seen"}}]}}}})",
                                 server.url));
    CrossPromotionAdManager::Instance().AdvertisingId = "a&b c";
    auto& player = *Build(R"({"Canvas": {}, "children": [{"extends": "Templates/Screens/CrossPromotion"}]})")
                        .GetComponentInChildren<CrossPromotionAdPlayer>();
    const auto playUntilLogged = [&](std::string_view reply, std::string_view line) {
        std::string request;
        player.Play();
        for (int tick = 0; tick < 10000 && !log.Contains(line); ++tick) {
            Tick();
            request += server.Serve(reply);
        }
        return request;
    };
    const std::string query = "advertising_id=a%26b%20c&bundle_id=com.example.cordial&platform=android";
    EXPECT_THAT(playUntilLogged("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "Received: ok"),
                HasSubstr("GET /seen?" + query));
    playUntilLogged("HTTP/1.1 500 No\r\nContent-Length: 0\r\n\r\n", "Error While Sending");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("500")));
    EXPECT_FALSE(log.Contains("a%26b") || log.Contains("a&b") || log.Contains("Ourselves"));

    const Image& screen =
        *player.Owner().Find("SafeArea/CrossPromotionAdButton/Middle/CrossPromotionAd")->GetComponent<Image>();
    const int before = screen.texture->At(16, 16).g;
    RunFor(1);
    EXPECT_GT(std::abs(screen.texture->At(16, 16).g - before), 240);

    Press("CrossPromotionAdButton");
    EXPECT_THAT(links.opened, ElementsAre("https://example.com/go?to=1&" + query));
    player.Hide();
    EXPECT_FALSE(CanPress("CrossPromotionAdButton"));

    Assets::Override("Noise.ogv", "not a video");
    EXPECT_THROW(Assets::Load<VideoClip>("Noise"), AssetError);
}

}  // namespace
}  // namespace Cordial::RoverAvizuv::Consent
