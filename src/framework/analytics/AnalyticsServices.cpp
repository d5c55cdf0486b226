/*
 * Holds the service settings and passes activation, user id and ad revenue on to the bridges.
 * AnalyticsManager and the sinks call in here to start the bridges, and SendAdRevenueEvent calls
 * back into the manager, so one revenue report reaches both the bridges and the ordinary sinks.
 */
#include "framework/analytics/AnalyticsServices.h"

#include "engine/assets/Fields.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/analytics/bridges/AdjustAnalytics.h"
#include "framework/analytics/bridges/FacebookAnalytics.h"
#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::Analytics {

// The user id and the mediation type are not among the fields; they are set while the program
// runs.
void AnalyticsServices::Describe(Fields& fields) {
    fields.Add("adjustAppToken", adjustAppToken)
        .Add("DemoBundleId", DemoBundleId)
        .Add("DemoAdjustAppToken", DemoAdjustAppToken)
        .Add("DemoFacebookAppId", DemoFacebookAppId)
        .Add("DemoFacebookClientToken", DemoFacebookClientToken);
}

bool AnalyticsServices::IsDemoBundleId() {
    const std::string& id = Runtime::Host().device.applicationId;
    const std::string& demo = Instance().DemoBundleId;
    // The added dot keeps the match to whole parts of the id: for a demo id "a.b", "a.b" and
    // "a.b.c" match but "a.bc" does not. An empty demo id matches nothing.
    return !demo.empty() && (id == demo || id.starts_with(demo + "."));
}

bool AnalyticsServices::IsChinaBundleId() {
    return Runtime::Host().device.applicationId.ends_with(".china");
}

void AnalyticsServices::ActivateFirebaseAnalytics(bool active) {
    FirebaseAnalytics::Instance().Activate(active);
}

void AnalyticsServices::ActivateFacebookAnalytics(bool active) {
    FacebookAnalytics::Instance().Activate(active);
}

void AnalyticsServices::ActivateAdjust(bool active) const {
    AdjustAnalytics::Instance().Activate(active, adjustAppToken);
}

bool AnalyticsServices::IsActivated() {
    // In a debug build AnalyticsManager does not start Adjust, so its Activate alone does not make
    // this true.
    return AdjustAnalytics::Instance().IsActivated() && FirebaseAnalytics::Instance().IsActivated() &&
           FacebookAnalytics::Instance().IsActivated();
}

void AnalyticsServices::SendAdRevenueEvent(const Ads::AdRevenue& revenue) {
    AdjustAnalytics::Instance().SendAdRevenueEvent(revenue);
    FirebaseAnalytics::Instance().SendAdRevenueEvent(revenue);
    // Goes to the sinks as a plain event; the default Adjust filter drops it, as that bridge was
    // told above.
    AnalyticsManager::Instance().SendEvent(DefaultEventKeys::PaidAdRevenue, revenue.Revenue, revenue.CurrencyCode,
                                           EnumName(revenue.adType), revenue.adNetwork);
    Log::Info("AnalyticsServices.SendAdRevenueEvent");
}

void AnalyticsServices::SetUserId(std::string value) {
    userId = std::move(value);
    FirebaseAnalytics::Instance().SetUserId(userId);
}

bool AnalyticsServices::IsValid() const {
    // The demo app passes whatever its token is. Any other app fails with an empty token or after
    // SetDemoSettings, which copies the demo's.
    if (IsDemoBundleId()) {
        return true;
    }
    if (adjustAppToken.empty()) {
        Log::Error("AnalyticsServices.AdjustAppToken must not to be empty in Release Build.");
        return false;
    }
    if (adjustAppToken == DemoAdjustAppToken) {
        Log::Error("AnalyticsServices.AdjustAppToken must not to be same as Demo's in Release Build.");
        return false;
    }
    return true;
}

}  // namespace Cordial::RoverAvizuv::Analytics
