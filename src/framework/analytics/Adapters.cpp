/*
 * Connects analytics events to the services that receive them. A CreateDefault builds a sink with
 * the filter that chooses its events, and Send passes an event on to a bridge or the engine's
 * service. The log sink has no filter and overrides _SendEvent itself. Firebase and Facebook are
 * started through AnalyticsServices, while the engine's sink holds its events behind a gate.
 */
#include "framework/analytics/Adapters.h"

#include "framework/analytics/AnalyticsServices.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/analytics/bridges/AdjustAnalytics.h"
#include "framework/analytics/bridges/AdjustEventManager.h"
#include "framework/analytics/bridges/FacebookAnalytics.h"
#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "platform/Host.h"
#include "platform/services/EngineAnalyticsService.h"

namespace Cordial::RoverAvizuv::Analytics::Adapters {

namespace {

namespace EventName = DefaultEventKeys::EventName;
using EventKeyFilterExtensions::And;
using EventKeyFilterExtensions::Not;

FilterRef Named(std::initializer_list<std::string_view> views) {
    const std::vector<std::string> names(views.begin(), views.end());
    return std::make_shared<EventNameFilter>(EventNameFilter::Names(names.begin(), names.end()));
}

template <class Sink>
std::shared_ptr<Sink> Create(FilterRef filter) {
    auto sink = std::make_shared<Sink>();
    sink->AddFilter(std::move(filter));
    return sink;
}

}  // namespace

// Names and values are paired by index, so the key needs a name for each value. An event "clear"
// with stage 3 becomes "AnalyticsEvent:clear, stage=3".
bool UnityLogAnalyticsAdapter::_SendEvent(const IEventKey& eventKey, EventValues parameters) {
    std::string line = "AnalyticsEvent:" + eventKey.EventName();
    for (size_t i = 0; i < parameters.size(); ++i) {
        line += fmt::format(", {}={}", eventKey.ParameterNames()[i], ToText(parameters[i]));
    }
    Log::Write(Log::Level::Info, line);
    // With this sink in its list, AnalyticsManager reports an event as taken even when the other
    // sinks refuse it.
    return true;
}

void UnityLogAnalyticsAdapter::Activate(bool /*active*/) {
    Log::Info("Initizalize AnalyticsServices.");
}

std::shared_ptr<AdjustAnalyticsAdapter> AdjustAnalyticsAdapter::CreateDefault() {
    const auto listed = std::make_shared<EventNameFilter>(AdjustEventManager::Instance().GetIds());
    // AnalyticsServices::SendAdRevenueEvent tells the Adjust bridge of revenue directly and then
    // sends the PaidAdRevenue event to all sinks. Without this exclusion, Adjust could hear of the
    // same revenue twice.
    return Create<AdjustAnalyticsAdapter>(And(listed, Not(Named({EventName::PaidAdRevenue}))));
}

void AdjustAnalyticsAdapter::Send(const IEventKey& eventKey, EventValues parameters) {
    AdjustAnalytics::Instance().SendEvent(eventKey, parameters);
}

std::shared_ptr<FirebaseAnalyticsAdapter> FirebaseAnalyticsAdapter::CreateDefault() {
    return Create<FirebaseAnalyticsAdapter>(Not(Named({EventName::RegisterInstaller})));
}

void FirebaseAnalyticsAdapter::Activate(bool active) {
    AnalyticsServices::ActivateFirebaseAnalytics(active);
}

void FirebaseAnalyticsAdapter::Send(const IEventKey& eventKey, EventValues parameters) {
    FirebaseAnalytics::Instance().SendEvent(eventKey, parameters);
}

std::shared_ptr<FacebookAnalyticsAdapter> FacebookAnalyticsAdapter::CreateDefault() {
    return Create<FacebookAnalyticsAdapter>(std::make_shared<AllFilter>());
}

void FacebookAnalyticsAdapter::Activate(bool active) {
    AnalyticsServices::ActivateFacebookAnalytics(active);
}

void FacebookAnalyticsAdapter::Send(const IEventKey& eventKey, EventValues parameters) {
    FacebookAnalytics::Instance().SendEvent(eventKey, parameters);
}

std::shared_ptr<UnityAnalyticsAdapter> UnityAnalyticsAdapter::CreateDefault() {
    return Create<UnityAnalyticsAdapter>(std::make_shared<AllFilter>());
}

Json UnityAnalyticsAdapter::CreateParameters(const IEventKey& eventKey, EventValues parameters) {
    Json map = Json::Object();
    for (size_t i = 0; i < parameters.size(); ++i) {
        // The visit builds the Json from the type the value holds, so a number is not turned into
        // text first.
        map.Set(eventKey.ParameterNames()[i], std::visit([](const auto& value) { return Json(value); }, parameters[i]));
    }
    return map;
}

void UnityAnalyticsAdapter::Activate(bool active) {
    // False changes nothing: it does not close a gate that is already open.
    if (active) {
        gate.Open();
    }
}

void UnityAnalyticsAdapter::Send(const IEventKey& eventKey, EventValues parameters) {
    // The call may wait at the gate after this method returns. The closure therefore owns the name
    // and the finished map, and does not refer to the key or to the values, which SendEvent keeps
    // in a temporary array.
    gate.Pass([name = eventKey.EventName(), map = CreateParameters(eventKey, parameters)] {
        Runtime::Host().Service<Platform::EngineAnalyticsService>().CustomEvent(name, map.AsObject());
    });
}

std::shared_ptr<TenjinAnalyticsAdapter> TenjinAnalyticsAdapter::CreateDefault() {
    return Create<TenjinAnalyticsAdapter>(
        Named({EventName::Play10Times, EventName::AdImpression5Times, EventName::ClearStageFirst}));
}

// Filters by a list of keys, where CreateDefault filters by event names.
TenjinAnalyticsAdapter::TenjinAnalyticsAdapter(EventKeyListFilter::Keys keys) {
    AddFilter(std::make_shared<EventKeyListFilter>(std::move(keys)));
}

void TenjinAnalyticsAdapter::Send(const IEventKey& /*eventKey*/, EventValues /*parameters*/) {}

}  // namespace Cordial::RoverAvizuv::Analytics::Adapters
