/*
 * Writes measurements to the journal while enabled, and answers queries through the main queue
 * whether enabled or not. A change of attribution is stored first and then announced by the same
 * path that answers a query.
 */
#include "platform/services/AttributionService.h"

#include "platform/Host.h"

namespace Cordial::Platform {

std::shared_ptr<AttributionService> AttributionService::CreateDefault(Host& host) {
    return std::make_shared<LocalAttribution>(host);
}

void LocalAttribution::GetDeviceId(std::function<void(const std::string&)> done) {
    host.mainQueue.Post([this, done = std::move(done)] { done(host.device.uniqueId); }, delaySeconds);
}

void LocalAttribution::GetAttribution(AttributionCallback done) {
    // The attribution is copied at the time of the request, so a change during the delay does not
    // alter this answer.
    host.mainQueue.Post([done = std::move(done), known = attribution] { done(known); }, delaySeconds);
}

void LocalAttribution::TrackEvent(const Event& event) {
    // Only the callback parameters reach the journal; the partner parameters are left out.
    Record(event.token, Json::Object(event.callbackParameters.begin(), event.callbackParameters.end()));
}

void LocalAttribution::TrackAdRevenue(const Revenue& revenue) {
    Record("ad_revenue", {{"source", revenue.source},
                          {"revenue", revenue.revenue},
                          {"currency", revenue.currency},
                          {"network", revenue.network},
                          {"unit", revenue.unit},
                          {"placement", revenue.placement}});
}

void LocalAttribution::UpdateConversionValue(int value, std::string_view coarseValue) {
    Record("conversion_value", {{"value", value}, {"coarse_value", coarseValue}});
}

void LocalAttribution::ChangeAttribution(Attribution value) {
    // Stored before GetAttribution is called, since that copies the stored value at once. The
    // other order would announce the previous attribution.
    attribution = std::move(value);
    // Before Initialize, or without a callback, the new value is kept silently for later queries.
    if (config && config->onAttributionChanged) {
        GetAttribution(config->onAttributionChanged);
    }
}

void LocalAttribution::Record(std::string_view name, Json::Object params) const {
    // The switch starts off, so whatever is recorded before SetEnabled(true) is lost.
    if (isEnabled) {
        journal.Append(name, std::move(params));
    }
}

}  // namespace Cordial::Platform
