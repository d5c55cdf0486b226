#pragma once

#include "platform/services/AnalyticsJournal.h"

#include <memory>

namespace Cordial::Platform {

/// The engine's own event statistics, which need no start.
class EngineAnalyticsService {
public:
    virtual ~EngineAnalyticsService() = default;

    /// The stand-in writes to the journal as "engine".
    static std::shared_ptr<EngineAnalyticsService> CreateDefault(Host& host);

    virtual void CustomEvent(std::string_view name, const Json::Object& parameters) = 0;
};

}  // namespace Cordial::Platform
