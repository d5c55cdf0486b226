/*
 * Plays one cross-promotion ad at a time. Play takes the next entry from the manager, sets title
 * and button, and starts the video; when the video really begins, the impression is reported by a
 * web request and an analytics event. Click and impression links both pass through
 * AddLinkParameters, which adds what the entry's tracking type expects.
 */
#include "framework/promotion/CrossPromotionAdPlayer.h"

#include "engine/assets/Fields.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/promotion/CrossPromotionAdManager.h"
#include "platform/Host.h"
#include "platform/services/HttpClient.h"
#include "platform/services/UrlOpener.h"

namespace Cordial::RoverAvizuv::CrossPromotion {

namespace {

using Analytics::AnalyticsManager;
namespace Keys = Analytics::DefaultEventKeys;

// The test for '?' runs anew for each pair, so a bare link gets '?' first and '&' after: "x" with
// a=1 and b=2 becomes "x?a=1&b=2". Values are percent-encoded, names are not.
std::string WithQuery(std::string link, std::initializer_list<std::pair<const char*, std::string>> values) {
    for (const auto& [name, value] : values) {
        link += fmt::format("{}{}={}", link.find('?') == std::string::npos ? '?' : '&', name,
                            Platform::PercentEncode(value));
    }
    return link;
}

}  // namespace

REGISTER_COMPONENT(CrossPromotionAdPlayer);

void CrossPromotionAdPlayer::Describe(Fields& fields) {
    fields.Require("_crossPromotionAdButton", crossPromotionAdButton).Require("_uiVideoPlayer", uiVideoPlayer);
    fields.Require("_adTitle", adTitle).Require("_canvasGroup", canvasGroup).Add("playOnStart", playOnStart);
}

void CrossPromotionAdPlayer::Start() {
    if (playOnStart) {
        Play();
    }
}

void CrossPromotionAdPlayer::Play() {
    Show();
    const CrossPromotionAdSetting* next = CrossPromotionAdManager::Instance().GetNextAvailableCrossPromotionAdSetting();
    if (!next) {
        Log::Warning("no cross-promotion-ad available");
        Hide();
        return;
    }
    // A copy, because the callbacks below run later, when the manager's list may have been
    // refilled.
    const CrossPromotionAdSetting entry = *next;
    adTitle->text = entry.AppTitleText;
    // Without this, a tap would also open the links of ads played earlier. An entry with no click
    // link leaves the button without a listener.
    crossPromotionAdButton->onClick.RemoveAllListeners();
    if (!entry.ClickLink().empty()) {
        // The click link is built now, with the advertising id known at this moment; the
        // impression link is built when playback starts and may carry an id that came in between.
        crossPromotionAdButton->onClick.AddListener([entry, link = AddLinkParameters(entry.ClickLink(), entry)] {
            Log::Info("cross-promotion-ad for {} clicked", entry.AppTitleText);
            Runtime::Host().Service<Platform::UrlOpener>().Open(link);
            AnalyticsManager::Instance().SendEvent(Keys::ClickCrossPromotionAdKey, entry.AppIdentifier,
                                                   entry.videoClip->ShortName());
        });
    }
    uiVideoPlayer->Play(entry.videoClip, [this, entry] { ReportImpression(entry); });
}

void CrossPromotionAdPlayer::ReportImpression(const CrossPromotionAdSetting& entry) {
    Log::Info("cross-promotion-ad for {} shown", entry.AppTitleText);
    // Without an impression link, neither the request nor the analytics event is sent.
    if (!entry.ImpressionLink().empty()) {
        StartRoutine(GetRequest(AddLinkParameters(entry.ImpressionLink(), entry)));
        AnalyticsManager::Instance().SendEvent(Keys::StartCrossPromotionAdKey, entry.AppIdentifier,
                                               entry.videoClip->ShortName());
    }
}

void CrossPromotionAdPlayer::Show() {
    Owner().SetActive(true);
    SetShown(true);
}

// Alpha alone would leave an invisible button that still takes taps, so input is switched along
// with it. The object itself stays active.
void CrossPromotionAdPlayer::SetShown(bool isShown) {
    canvasGroup->alpha = isShown ? 1 : 0;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = isShown;
}

// For Tenjin, an advertising id that is not yet known goes out as an empty parameter; the link is
// not held back for it.
std::string CrossPromotionAdPlayer::AddLinkParameters(const std::string& link, const CrossPromotionAdSetting& setting) {
    const auto& manager = CrossPromotionAdManager::Instance();
    const std::string& app = Runtime::Host().device.applicationId;
    switch (setting.TrackingType) {
    case CrossPromotionAdSetting::TrackingTypeEnum::Adjust:
        return WithQuery(link, {{"campaign", app}, {"adgroup", manager.PlatformString}});
    case CrossPromotionAdSetting::TrackingTypeEnum::Tenjin:
        return WithQuery(
            link,
            {{"advertising_id", manager.AdvertisingId}, {"bundle_id", app}, {"platform", manager.PlatformString}});
    }
    return link;
}

// Polls once per frame until a response is there. The address is taken by value because the
// routine outlives the call that started it, and a reference could dangle after the first wait.
Routine CrossPromotionAdPlayer::GetRequest(std::string uri) {
    const auto request = Runtime::Host().Service<Platform::HttpClient>().Get(uri);
    std::optional<Platform::HttpResponse> response;
    while (!response) {
        co_await NextFrame();
        response = request->Poll();
    }
    if (response->error.empty()) {
        Log::Info("Received: {}", response->body);
    } else {
        Log::Error("Error While Sending: {}", response->error);
    }
}

}  // namespace Cordial::RoverAvizuv::CrossPromotion
