/*
 * Translates events into the social service's names and logs them once the service is ready.
 * Activate sets the data processing options, initializes the service if that has not been done,
 * and ends in OnInitialized, which opens the gate. SendEvent does its translation at once and
 * leaves just the logging to the gate. The check of the settings stands apart from this path and
 * does not change the state.
 */
#include "framework/analytics/bridges/FacebookAnalytics.h"

#include "engine/assets/Fields.h"
#include "framework/analytics/AnalyticsServices.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/consent/SensitiveResion.h"
#include "platform/Host.h"
#include "platform/services/SocialEventsService.h"

namespace Cordial::RoverAvizuv::Analytics {

namespace {

namespace EventName = DefaultEventKeys::EventName;
namespace ParameterName = DefaultEventKeys::ParameterName;
using Platform::SocialEventsService;

struct Renaming {
    std::string_view ours;
    std::string_view theirs;
};

// Shared by the table and SendEvent, so that the test for a rating there stays in step with the
// name given here.
constexpr std::string_view RateEvent = "fb_mobile_rate";
constexpr int MaxRating = 5;
constexpr std::array EventNameMap{Renaming{EventName::ClearStageFirst, "fb_mobile_level_achieved"},
                                  Renaming{EventName::PostRateScore, RateEvent},
                                  Renaming{EventName::UnlockAchievement, "fb_mobile_achievement_unlocked"},
                                  Renaming{EventName::CompleteTutorial, "fb_mobile_tutorial_completion"}};
// Two of our names lead to "fb_content_id", so the table can be read in one direction only.
constexpr std::array ParameterNameMap{
    Renaming{ParameterName::StageName, "fb_level"}, Renaming{ParameterName::SkinId, "fb_content_id"},
    Renaming{ParameterName::AchievementId, "fb_content_id"}, Renaming{ParameterName::Success, "fb_success"}};
// This is our own name for the parameter, so it has to be compared before renaming.
constexpr std::string_view ParamToSum = ParameterName::Score;

SocialEventsService& Service() {
    return Runtime::Host().Service<SocialEventsService>();
}

std::string_view MapName(std::span<const Renaming> map, std::string_view name) {
    const auto found = std::ranges::find(map, name, &Renaming::ours);
    // A name without an entry passes through unchanged. The result is a view of the table or of
    // the argument, so it must be copied if it has to outlive the argument.
    return found == map.end() ? name : found->theirs;
}

Json ToParameter(const EventValue& value) {
    // A bool is caught first so that it goes out as the number 1 or 0; the other types are handed
    // to Json as they are.
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? 1 : 0;
    }
    return std::visit([](const auto& held) { return Json(held); }, value);
}

}  // namespace

void FacebookSettings::Describe(Fields& fields) {
    fields.Add("AppIds", AppIds).Add("ClientToken", ClientToken);
}

FacebookAnalytics& FacebookAnalytics::Instance() {
    return Runtime::Get<FacebookAnalytics>();
}

void FacebookAnalytics::Activate(bool active) {
    if (!active || state != ActiveState::Idle) {
        return;
    }
    // Set before the service is called, so that a second Activate during initialization returns
    // early.
    state = ActiveState::Activating;
    // The options are set before initialization and in both branches, so the service starts with
    // an explicit choice.
    if (SensitiveResion::IsInCCPA()) {
        SetDataProcessingOptions({"LDU"}, 0, 0);
    } else {
        SetDataProcessingOptions({});
    }
    if (Service().IsInitialized()) {
        OnInitialized();
    } else {
        // The callback holds `this`, so the bridge must still exist when the service answers.
        Service().Initialize([this] { OnInitialized(); });
    }
}

void FacebookAnalytics::SendEvent(const IEventKey& eventKey, EventValues parameters) {
    const std::string eventName(MapName(EventNameMap, eventKey.EventName()));
    std::optional<float> valueToSum;
    Json mapped = Json::Object();
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string& name = eventKey.ParameterNames()[i];
        const Json value = ToParameter(parameters[i]);
        mapped.Set(MapName(ParameterNameMap, name), value);
        // The score is also passed as the sum, unless its declared type is Double. An integer
        // score of 7 stays among the parameters and gives a sum of 7.0; without a fitting score
        // the sum stays unset.
        if (name == ParamToSum && value.IsNumber() && eventKey.ParameterTypes()[i] != ValueType::Double) {
            valueToSum = static_cast<float>(value.AsNumber());
        }
    }
    // The test uses the name after mapping, so it catches our rating event as well as one already
    // sent under the service's name.
    if (eventName == RateEvent) {
        mapped.Set("fb_max_rating_value", MaxRating);
    }
    // Everything is captured by value, as the work may run long after the key and the parameters
    // are gone.
    DoAfterActivated(
        [eventName, valueToSum, mapped] { Service().LogAppEvent(eventName, valueToSum, mapped.AsObject()); });
}

void FacebookAnalytics::SetDataProcessingOptions(const std::vector<std::string>& options) {
    Service().SetDataProcessingOptions(options, std::nullopt);
}

void FacebookAnalytics::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    Service().SetDataProcessingOptions(options, SocialEventsService::Place{country, state});
}

bool FacebookAnalytics::IsValidFacebookSettings() {
    const FacebookSettings& settings = FacebookSettings::Instance();
    if (settings.AppIds.size() > 1) {
        Log::Error("FacebookSettings.AppIds must be single.");
        return false;
    }
    // The demo's own id and token are accepted under the demo bundle id, and reported under
    // another one.
    const bool isRelease = !AnalyticsServices::IsDemoBundleId();
    // An empty list is read as an empty id, so both cases give the same message.
    const std::string appId = settings.AppIds.empty() ? "" : settings.AppIds.front();
    if (appId.empty()) {
        Log::Error("FacebookSettings.AppId must NOT be empty.");
    } else if (appId == "0") {
        Log::Error("FacebookSettings.AppId must NOT be 0.");
    } else if (isRelease && appId == AnalyticsServices::Instance().DemoFacebookAppId) {
        Log::Error("FacebookSettings.AppId must not to be Demo's ID in Release Build.");
    }
    // Checked independently of the app id, so one call can log an error for each.
    if (settings.ClientToken.empty()) {
        Log::Error("FacebookSettings.ClientToken must NOT be empty.");
    } else if (isRelease && settings.ClientToken == AnalyticsServices::Instance().DemoFacebookClientToken) {
        Log::Error("FacebookSettings.ClientToken must not to be Demo's token in Release Build.");
    }
    return true;
}

void FacebookAnalytics::OnInitialized() {
    // The app is activated before the gate opens, so held events follow it. The state is also set
    // first, so held work that asks IsActivated gets true.
    Service().ActivateApp();
    state = ActiveState::Activated;
    gate.Open();
}

}  // namespace Cordial::RoverAvizuv::Analytics
