#pragma once

#include "framework/ads/AdRevenue.h"
#include "framework/analytics/EventKey.h"
#include "framework/analytics/bridges/ActivationGate.h"
#include "framework/core/SettingsObject.h"
#include "platform/Json.h"

namespace Cordial::RoverAvizuv::Analytics {

/// The bridge to the app-analytics service. Its activation starts the run's remote fetch.
class FirebaseAnalytics {
public:
    /// Success, and the token or what went wrong.
    using TokenCallback = Action<bool, const std::string&>;

    static FirebaseAnalytics& Instance();

    bool IsActivated() const { return state == ActiveState::Activated; }
    /// Only the first call counts. With false the service starts, but collects nothing.
    void Activate(bool active);
    void DoAfterActivated(Action<> action) { gate.Pass(std::move(action)); }
    /// The action gets false when `timeout` seconds of game time pass first.
    void DoAfterActivated(Action<bool> action, float timeout) const;

    void SendEvent(const IEventKey& eventKey, EventValues parameters);
    /// The service knows integers, doubles and texts; a bool becomes 1 or 0.
    static Json::Object::value_type ToParameter(const std::string& name, const EventValue& value);
    void SendAdRevenueEvent(const Ads::AdRevenue& revenue);

    void SetUserId(const std::string& userId);
    void SetUserProperty(std::string_view property, std::string_view value);
    void SetUserPropertyOfAttribution(std::string_view adNetwork, std::string_view campaign);
    /// Once for an installation.
    void SetUserPropertyOfAdjustId(const std::string& id);
    void SetUserPropertyOfFirstInstallVersion(std::string_view version);
    void SetUserPropertyOfFirstInstallTime(std::string_view time);
    void SetUserPropertyOfFirstOpen();

    /// Reads the installation's token, ten seconds after activation at the earliest. `done` may be empty.
    void GetToken(TokenCallback done, bool forceRefresh);

private:
    void Enable(bool active);

    ActivationGate gate;
    ActiveState state = ActiveState::Idle;
};

}  // namespace Cordial::RoverAvizuv::Analytics
