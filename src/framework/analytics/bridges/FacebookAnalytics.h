#pragma once

#include "framework/analytics/EventKey.h"
#include "framework/analytics/bridges/ActivationGate.h"
#include "framework/core/SettingsObject.h"

namespace Cordial::RoverAvizuv::Analytics {

/// This app's identity at the social service.
class FacebookSettings : public SettingsObject<FacebookSettings> {
public:
    void Describe(Fields& fields) override;
    void Init() override {}

    std::vector<std::string> AppIds;
    std::string ClientToken;
};

/// The bridge to the social app-events service, which has names of its own for some events and parameters.
class FacebookAnalytics {
public:
    static FacebookAnalytics& Instance();

    bool IsActivated() const { return state == ActiveState::Activated; }
    /// Only the first call with true counts.
    void Activate(bool active);
    void DoAfterActivated(Action<> action) { gate.Pass(std::move(action)); }
    void SendEvent(const IEventKey& eventKey, EventValues parameters);

    static void SetDataProcessingOptions(const std::vector<std::string>& options);
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
    /// This platform has no such switch.
    static void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}
    /// False only for several app ids; other faults are just logged.
    static bool IsValidFacebookSettings();

private:
    void OnInitialized();

    ActivationGate gate;
    ActiveState state = ActiveState::Idle;
};

}  // namespace Cordial::RoverAvizuv::Analytics
