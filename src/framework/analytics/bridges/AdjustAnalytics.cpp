/*
 * Starts the attribution service and feeds it events, ad revenue and conversion values. Activate
 * configures the service first and opens the gate after that, so work handed to DoAfterActivated
 * earlier reaches a service that is already initialized. The sending methods look up tokens and
 * names at the time of the call and put just the finished service call behind the gate. What the
 * service reports back goes the other way, to AnalyticsManager and the Firebase bridge.
 */
#include "framework/analytics/bridges/AdjustAnalytics.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsServices.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/analytics/bridges/AdjustEventManager.h"
#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/device/PlatformUtility.h"
#include "framework/storage/PlayerPrefs.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::Analytics {

namespace {

using Ads::AdMediationType;
using Platform::AttributionService;

constexpr int MaxDeduplicationIds = 100;
// Both limits belong to the lower band: 21 is still "low" and 42 still "medium".
constexpr int MaxLowConversionValue = 21;
constexpr int MaxMediumConversionValue = 42;

AttributionService& Service() {
    return Runtime::Host().Service<AttributionService>();
}

void OnAttribution(const std::optional<AttributionService::Attribution>& report) {
    // A report may be absent while nothing is known about the player's origin; then the saved
    // attribution stays as it is.
    if (report) {
        AnalyticsManager::Instance().SaveAttribution(report->network, report->campaign, report->costAmount,
                                                     report->costCurrency);
    }
}

void StartService(const std::string& appToken) {
    const bool isDebug = Runtime::Host().device.isDebugBuild;
    Service().Initialize({.appToken = appToken,
                          .isSandbox = isDebug,
                          .isLogging = isDebug,
                          .maxDeduplicationIds = MaxDeduplicationIds,
                          .sendsInBackground = true,
                          .reportsCost = true,
                          .opensDeferredDeepLinks = true,
                          .onAttributionChanged = OnAttribution});
    Service().SetEnabled(true);
    Service().TrackMeasurementConsent(true);
    // The other bridge has a gate of its own, which holds the id until that service is active, so
    // the two may be activated in either order.
    Service().GetDeviceId([](const std::string& id) { FirebaseAnalytics::Instance().SetUserPropertyOfAdjustId(id); });
    // The current attribution is asked for as well, since the callback given above announces
    // changes. Both end in OnAttribution.
    Service().GetAttribution(OnAttribution);
}

void ReportInstallerIfChanged() {
    constexpr std::string_view Key = DefaultEventKeys::ParameterName::InstallerPackageName;
    const std::string installer = PlatformUtility::GetInstallerPackageName();
    // An empty entry reads as the default, so an unknown installer is told from none stored by the key's presence.
    const std::string stored = IOUtility::PlayerPrefs::LoadEncryptedString(
        Key, IOUtility::PlayerPrefs::HasEncryptedKey(Key) ? "" : "undefined");
    // On a first run with an unknown installer, "" differs from "undefined", so the event goes out
    // and "" is stored. On the next run the key exists, "" equals "", and nothing is sent.
    if (installer != stored) {
        AnalyticsManager::Instance().SendEvent(DefaultEventKeys::RegisterInstallerKey, installer);
        IOUtility::PlayerPrefs::SaveEncryptedString(Key, installer);
    }
}

// Null stands for a mediation that has no source name here; the caller must test for it before
// use.
const char* RevenueSource(AdMediationType mediation) {
    switch (mediation) {
    case AdMediationType::ApplovinMax: return "applovin_max_sdk";
    case AdMediationType::IronsourceLevelplay: return "ironsource_sdk";
    case AdMediationType::AdmobOpenbidding: return "admob_sdk";
    default: return nullptr;
    }
}

}  // namespace

AdjustAnalytics& AdjustAnalytics::Instance() {
    return Runtime::Get<AdjustAnalytics>();
}

void AdjustAnalytics::Activate(bool active, const std::string& appToken) {
    if (!active || isActivated) {
        return;
    }
    // This test comes before the flag is set, so a call without a token does not use up the
    // activation.
    if (appToken.empty()) {
        Log::Error("AdjustAnalytics: Invalid Adjust token.");
        return;
    }
    // Set before the listeners are added, so that a repeated call cannot add them twice.
    // IsActivated is therefore true slightly before the gate opens.
    isActivated = true;
    ApplicationStatusDetector::Instance().OnSuspend.AddListener([] { Service().OnPause(); });
    ApplicationStatusDetector::Instance().OnResume.AddListener([](TimeSpan) { Service().OnResume(); });
    StartService(appToken);
    gate.Open();
    if (PlatformUtility::IsTargetPlatform(Platform::OperatingSystem::Android)) {
        ReportInstallerIfChanged();
    }
}

void AdjustAnalytics::SendEvent(const IEventKey& eventKey, EventValues parameters) {
    const auto token = AdjustEventManager::Instance().GetToken(eventKey.EventName());
    if (!token) {
        return;
    }
    AttributionService::Event event;
    event.token = *token;
    // Names and values are paired by position, so the key needs at least as many names as there
    // are values.
    for (size_t i = 0; i < parameters.size(); ++i) {
        AddParameter(event, eventKey.ParameterNames()[i], ToText(parameters[i]));
    }
    // The closure owns the complete event, so held work does not depend on the key or the
    // parameters outliving this call.
    DoAfterActivated([event = std::move(event)] { Service().TrackEvent(event); });
}

void AdjustAnalytics::AddParameter(AttributionService::Event& event, const std::string& key, const std::string& value) {
    event.callbackParameters[key] = value;
    event.partnerParameters[key] = value;
}

void AdjustAnalytics::SendAdRevenueEvent(const Ads::AdRevenue& revenue) {
    const AdMediationType mediation = AnalyticsServices::Instance().MediationType;
    const char* source = RevenueSource(mediation);
    if (!source) {
        Log::Error("AdjustAnalytics.SendAdRevenueEvent: Adjust does not support the mediation: {}",
                   EnumName(mediation));
        return;
    }
    // The source points to a string literal and the revenue is copied, so both remain valid while
    // the work is held.
    DoAfterActivated([source, revenue] {
        Service().TrackAdRevenue({.source = source,
                                  .revenue = revenue.Revenue,
                                  .currency = revenue.CurrencyCode,
                                  .network = revenue.adNetwork,
                                  .unit = revenue.AdUnitId,
                                  .placement = revenue.AdPlacementId});
    });
}

void AdjustAnalytics::UpdateConversionValue(int value) {
    // Examples: 21 gives "low", 22 gives "medium", 43 gives "high". A negative value also counts
    // as "low".
    const char* coarseValue = value <= MaxLowConversionValue      ? "low"
                              : value <= MaxMediumConversionValue ? "medium"
                                                                  : "high";
    DoAfterActivated([value, coarseValue] { Service().UpdateConversionValue(value, coarseValue); });
}

void AdjustAnalytics::DeactivateAdjust() {
    // A call before activation is held and runs after StartService has enabled the service, so the
    // service still ends up disabled. IsActivated does not change.
    DoAfterActivated([] { Service().SetEnabled(false); });
}

}  // namespace Cordial::RoverAvizuv::Analytics
