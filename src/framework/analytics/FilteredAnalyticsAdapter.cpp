/*
 * Asks the filters in turn until one accepts the key, then sends once and returns true; with no
 * filters nothing is sent and the result is false.
 */
#include "framework/analytics/FilteredAnalyticsAdapter.h"

#include <algorithm>

namespace Cordial::RoverAvizuv::Analytics {

bool FilteredAnalyticsAdapter::_SendEvent(const IEventKey& eventKey, EventValues parameters) {
    const bool isTaken =
        std::ranges::any_of(filters, [&](const FilterRef& filter) { return filter->IsTargetEventKey(eventKey); });
    if (isTaken) {
        Send(eventKey, parameters);
    }
    return isTaken;
}

}  // namespace Cordial::RoverAvizuv::Analytics
