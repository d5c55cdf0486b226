#pragma once

#include "framework/ads/AdRevenue.h"
#include "framework/analytics/EventKey.h"
#include "framework/analytics/bridges/ActivationGate.h"
#include "platform/services/AttributionService.h"

namespace Cordial::RoverAvizuv::Analytics {

/// The bridge to the attribution service, which learns what brought the player here and knows events by token.
class AdjustAnalytics {
public:
    static AdjustAnalytics& Instance();

    bool IsActivated() const { return isActivated; }
    /// Only the first call with true and a token counts.
    void Activate(bool active, const std::string& appToken);
    void DoAfterActivated(Action<> action) { gate.Pass(std::move(action)); }

    /// An event without a token is dropped.
    void SendEvent(const IEventKey& eventKey, EventValues parameters);
    static void AddParameter(Platform::AttributionService::Event& event, const std::string& key,
                             const std::string& value);
    void SendAdRevenueEvent(const Ads::AdRevenue& revenue);
    void UpdateConversionValue(int value);
    void DeactivateAdjust();

private:
    ActivationGate gate;
    bool isActivated = false;
};

}  // namespace Cordial::RoverAvizuv::Analytics
