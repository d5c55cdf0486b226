/*
 * Brings the app-analytics service up and sends it events, ad revenue, user ids and user
 * properties. Activate checks the service's dependencies, and a good answer leads to Enable, which
 * sets the collection switches, opens the gate and starts the remote fetch. Until then the sending
 * methods leave their calls in the gate, with copies of what they need. If the dependencies are
 * not available, the state stays at Activating and the gate stays shut. Reading a token takes a
 * longer path: gate, delay, another dependency check, then the request.
 */
#include "framework/analytics/bridges/FirebaseAnalytics.h"

#include "framework/analytics/AnalyticsServices.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/config/RemoteConfigManager.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "framework/storage/PlayerPrefs.h"
#include "platform/Host.h"
#include "platform/services/AppAnalyticsService.h"

namespace Cordial::RoverAvizuv::Analytics {

namespace {

namespace UserPropertyName = DefaultEventKeys::UserPropertyName;
using Ads::AdMediationType;
using Platform::AppAnalyticsService;
using Availability = AppAnalyticsService::Availability;
using Outcome = AppAnalyticsService::Outcome;

constexpr float TokenDelaySeconds = 10;

AppAnalyticsService& Service() {
    return Runtime::Host().Service<AppAnalyticsService>();
}

const char* AdPlatform(AdMediationType mediation, Ads::AdType type) {
    switch (mediation) {
    case AdMediationType::IronsourceLevelplay: return "ironSource";
    // Here the ad type decides too: an app-open ad is reported as "AdMob", other types as
    // "AppLovin".
    case AdMediationType::ApplovinMax: return type == Ads::AdType::AppOpen ? "AdMob" : "AppLovin";
    default: return nullptr;
    }
}

void RequestToken(const FirebaseAnalytics::TokenCallback& done, bool forceRefresh) {
    const bool isAsked = Service().GetToken(forceRefresh, [done](Outcome outcome, const std::string& token) {
        const bool isCompleted = outcome == Outcome::Completed;
        Log::Info("FirebaseInstallations: GetTokenAsync.task.Status: {}", EnumName(outcome));
        Log::Info("FirebaseInstallations: GetTokenAsync.task.IsCanceled: {}", outcome == Outcome::Canceled);
        Log::Info("FirebaseInstallations: GetTokenAsync.task.IsFaulted: {}", outcome == Outcome::Faulted);
        Log::Info("FirebaseInstallations: GetTokenAsync.task.IsCompleted: {}", isCompleted);
        // The text is a token only when the flag is true; otherwise it is a message for people and
        // must not be used as one.
        done(isCompleted, isCompleted ? token : "GetTokenAsync's is not completed.");
        Log::Info("FirebaseInstallations: GetFirebaseToken END");
    });
    // No callback is expected when the request was not taken, so `done` is answered here and the
    // caller is not left waiting.
    if (!isAsked) {
        done(false, "GetTokenAsync's task is null.");
    }
}

void CheckAndRequestToken(const FirebaseAnalytics::TokenCallback& done, bool forceRefresh) {
    Log::Info("FirebaseInstallations: GetFirebaseToken START");
    // The availability is just logged. The token is requested whatever it says, and the result of
    // that request is what `done` receives.
    const bool isAsked = Service().CheckDependencies([done, forceRefresh](Availability availability) {
        Log::Info("FirebaseInstallations: CheckAndFixDependenciesAsync.task.Status: {}", EnumName(availability));
        RequestToken(done, forceRefresh);
    });
    if (!isAsked) {
        done(false, "CheckAndFixDependenciesAsync's task is null.");
    }
}

}  // namespace

FirebaseAnalytics& FirebaseAnalytics::Instance() {
    return Runtime::Get<FirebaseAnalytics>();
}

void FirebaseAnalytics::Activate(bool active) {
    if (state != ActiveState::Idle) {
        return;
    }
    // Set before the check starts, so that another Activate cannot begin a second one while the
    // answer is pending.
    state = ActiveState::Activating;
    const auto onChecked = [this, active](Availability availability) {
        if (availability == Availability::Available) {
            Enable(active);
        } else {
            Log::Error("[FirebaseAnalytics] Could not resolve all Firebase dependencies: {0}", EnumName(availability));
        }
    };
    // A check that could not be started is treated as Unavailable, so it is logged in the same way
    // as a failed one.
    if (!Service().CheckDependencies(onChecked)) {
        onChecked(Availability::Unavailable);
    }
}

void FirebaseAnalytics::DoAfterActivated(Action<bool> action, float timeout) const {
    // This wait watches the state and does not use the gate, so its action has no fixed order
    // relative to held work and does not count towards the gate's capacity.
    DoAfterFlagActivated(
        ApplicationStatusDetector::Instance(), [this] { return IsActivated(); }, std::move(action), timeout);
}

void FirebaseAnalytics::SendEvent(const IEventKey& eventKey, EventValues parameters) {
    Json::Object typed;
    // Names and values are paired by position, so the key must have a name for each value.
    for (size_t i = 0; i < parameters.size(); ++i) {
        typed.push_back(ToParameter(eventKey.ParameterNames()[i], parameters[i]));
    }
    DoAfterActivated([name = eventKey.EventName(), typed = std::move(typed)] { Service().LogEvent(name, typed); });
}

Json::Object::value_type FirebaseAnalytics::ToParameter(const std::string& name, const EventValue& value) {
    const auto widen = []<class T>(const T& held) {
        // A bool counts as integral, so true becomes the integer 1. An int of 3 becomes a 64-bit
        // 3, a float of 0.5 a double of 0.5, and a text is kept.
        if constexpr (std::integral<T>) {
            return Json(static_cast<std::int64_t>(held));
        } else if constexpr (std::floating_point<T>) {
            return Json(static_cast<double>(held));
        } else {
            return Json(held);
        }
    };
    return {name, std::visit(widen, value)};
}

void FirebaseAnalytics::SendAdRevenueEvent(const Ads::AdRevenue& revenue) {
    const AdMediationType mediation = AnalyticsServices::Instance().MediationType;
    const char* platform = AdPlatform(mediation, revenue.adType);
    if (!platform) {
        Log::Error("FirebaseAnalytics.SendAdRevenueEvent: Not Supported Mediation: {}", EnumName(mediation));
        return;
    }
    // The platform is a string literal and the revenue a copy, so held work can use them after the
    // caller has returned.
    DoAfterActivated([platform, revenue] {
        Service().LogEvent("ad_impression", {{"ad_platform", platform},
                                             {"ad_source", revenue.adNetwork},
                                             {"ad_unit_name", revenue.AdUnitId},
                                             {"ad_format", revenue.HasAdFormat() ? revenue.AdFormat() : ""},
                                             {"value", revenue.Revenue},
                                             {"currency", revenue.CurrencyCode}});
    });
}

void FirebaseAnalytics::SetUserId(const std::string& userId) {
    // An empty id is refused with an error, so it cannot overwrite an id set earlier.
    if (userId.empty()) {
        Log::Error("FirebaseAnalytics.SetUserId: User ID is null.");
        return;
    }
    DoAfterActivated([userId] {
        // Analytics and crash reports get the same id in one piece of work, so their records can
        // be matched.
        Service().SetUserId(userId);
        Service().SetCrashReportUserId(userId);
    });
}

void FirebaseAnalytics::SetUserProperty(std::string_view property, std::string_view value) {
    // The views are copied into strings, because the caller's text may be gone by the time the
    // gate opens.
    DoAfterActivated(
        [name = std::string(property), text = std::string(value)] { Service().SetUserProperty(name, text); });
}

void FirebaseAnalytics::SetUserPropertyOfAttribution(std::string_view adNetwork, std::string_view campaign) {
    SetUserProperty(UserPropertyName::AdNetwork, adNetwork);
    SetUserProperty(UserPropertyName::Campaign, campaign);
}

void FirebaseAnalytics::SetUserPropertyOfAdjustId(const std::string& id) {
    DoAfterActivated([id] {
        // The flag is read when the work runs, not when it is queued. If two calls are held, the
        // first sets the property and saves the flag, and the second finds the flag and does
        // nothing.
        if (!IOUtility::PlayerPrefs::LoadEncryptedBool(UserPropertyName::AdjustId)) {
            Service().SetUserProperty(UserPropertyName::AdjustId, id);
            IOUtility::PlayerPrefs::SaveEncryptedBool(UserPropertyName::AdjustId, true);
        }
    });
}

void FirebaseAnalytics::SetUserPropertyOfFirstInstallVersion(std::string_view version) {
    SetUserProperty(UserPropertyName::FirstInstallVersion, version);
}

void FirebaseAnalytics::SetUserPropertyOfFirstInstallTime(std::string_view time) {
    SetUserProperty(UserPropertyName::FirstInstallTime, time);
}

void FirebaseAnalytics::SetUserPropertyOfFirstOpen() {
    // Counts back from the current time by the ticks run so far. With 90 seconds of ticks at
    // 10:00:30 UTC the start is 09:59:00, so the text ends in hour 09. Whether this run is the
    // first is not checked here.
    const double secondsRunning = static_cast<double>(Runtime::Current().timing.tick) * Time::TickSeconds;
    const DateTime start = Runtime::Host().clock->UtcNow() - FromSeconds(secondsRunning);
    SetUserProperty(UserPropertyName::FirstOpenTime, FormatDateTime(start, "yyyyMMddHH"));
}

void FirebaseAnalytics::GetToken(TokenCallback done, bool forceRefresh) {
    if (!done) {
        // An empty callback is replaced by one that does nothing, so the later steps can call
        // `done` without testing it.
        done = [](bool, const std::string&) {};
    }
    DoAfterActivated([done = std::move(done), forceRefresh] {
        // The delay begins when the work passes the gate, so a call made long after activation
        // also waits the full ten seconds.
        DoAfterSecondsRealtime(ApplicationStatusDetector::Instance(), TokenDelaySeconds,
                               [done, forceRefresh] { CheckAndRequestToken(done, forceRefresh); });
    });
}

void FirebaseAnalytics::Enable(bool active) {
    const bool isDebug = Runtime::Host().device.isDebugBuild;
    // In a debug build collection is off and crash reports are on, whatever `active` says. In
    // other builds both follow `active`.
    Service().SetCollectionEnabled(active && !isDebug);
    Service().SetCrashReportsEnabled(active || isDebug);
    // The switches above are set before the gate opens, so held events already obey them, and the
    // state is set so that held work sees the service as active.
    state = ActiveState::Activated;
    gate.Open();
    // The fetch comes after the gate, so held user properties are handed to the service first.
    // Without a manager it is skipped.
    if (RemoteConfig::RemoteConfigManager::Exists()) {
        RemoteConfig::RemoteConfigManager::Instance().FetchAsyncAndActivateForABTest(true);
    }
}

}  // namespace Cordial::RoverAvizuv::Analytics
