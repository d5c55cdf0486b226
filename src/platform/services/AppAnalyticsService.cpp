/*
 * Answers the two queries from the main queue with preset results, and sends user properties and
 * events down one path into the journal.
 */
#include "platform/services/AppAnalyticsService.h"

#include "platform/Host.h"

namespace Cordial::Platform {

std::shared_ptr<AppAnalyticsService> AppAnalyticsService::CreateDefault(Host& host) {
    return std::make_shared<LocalAppAnalytics>(host);
}

bool LocalAppAnalytics::CheckDependencies(std::function<void(Availability)> done) {
    host.mainQueue.Post([this, done = std::move(done)] { done(availability); }, delaySeconds);
    return true;
}

bool LocalAppAnalytics::GetToken(bool /*forceRefresh*/, std::function<void(Outcome, const std::string&)> done) {
    // The outcome is read when the answer runs. The token text is passed along even when that
    // outcome is Canceled or Faulted.
    host.mainQueue.Post([this, done = std::move(done)] { done(tokenOutcome, "local-" + host.device.uniqueId); },
                        delaySeconds);
    return true;
}

void LocalAppAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    // Going through LogEvent puts properties, and the user id that arrives here, under the same
    // collection switch as events.
    LogEvent("user_property", {{std::string(name), value}});
}

void LocalAppAnalytics::LogEvent(std::string_view name, const Json::Object& parameters) {
    // Events that come while collection is off are dropped, not kept for later.
    if (isCollecting) {
        journal.Append(name, parameters);
    }
}

}  // namespace Cordial::Platform
