/*
 * Passes each custom event, name and parameters unchanged, straight to one journal that the
 * service owns. Callers get only the abstract type.
 */
#include "platform/services/EngineAnalyticsService.h"

namespace Cordial::Platform {

namespace {

class LocalEngineAnalytics final : public EngineAnalyticsService {
public:
    explicit LocalEngineAnalytics(Host& host) : journal(host, "engine") {}

    void CustomEvent(std::string_view name, const Json::Object& parameters) override {
        journal.Append(name, parameters);
    }

private:
    AnalyticsJournal journal;
};

}  // namespace

std::shared_ptr<EngineAnalyticsService> EngineAnalyticsService::CreateDefault(Host& host) {
    return std::make_shared<LocalEngineAnalytics>(host);
}

}  // namespace Cordial::Platform
