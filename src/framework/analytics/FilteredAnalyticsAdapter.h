#pragma once

#include "framework/analytics/AnalyticsAdapter.h"
#include "framework/analytics/EventKeyFilter.h"

namespace Cordial::RoverAvizuv::Analytics {

/// A sink that passes an event on, once, when any of its filters accepts the key.
class FilteredAnalyticsAdapter : public AnalyticsAdapter {
public:
    explicit FilteredAnalyticsAdapter(std::vector<FilterRef> filters = {}) : filters(std::move(filters)) {}

    template <std::convertible_to<FilterRef>... Filters>
    void AddFilter(Filters... added) {
        (filters.push_back(std::move(added)), ...);
    }
    bool _SendEvent(const IEventKey& eventKey, EventValues parameters) override;

protected:
    virtual void Send(const IEventKey& eventKey, EventValues parameters) = 0;

private:
    std::vector<FilterRef> filters;
};

}  // namespace Cordial::RoverAvizuv::Analytics
