/*
 * Combines key filters, keeping nested conjunctions flat and removing double negations.
 */
#include "framework/analytics/EventKeyFilter.h"

#include <algorithm>

namespace Cordial::RoverAvizuv::Analytics {

AndFilter::AndFilter(const std::vector<FilterRef>& filters) {
    for (const FilterRef& filter : filters) {
        AddFilter(filter);
    }
}

AndFilter& AndFilter::AddFilter(const FilterRef& filter) {
    const auto* nested = dynamic_cast<const AndFilter*>(filter.get());
    // Copied first, so adding a filter to itself does not insert from a vector that is growing.
    const std::vector<FilterRef> added = nested ? nested->filters : std::vector{filter};
    filters.insert(filters.end(), added.begin(), added.end());
    return *this;
}

// With no filters all_of is true, so an empty AndFilter accepts every key.
bool AndFilter::IsTargetEventKey(const IEventKey& eventKey) const {
    return std::ranges::all_of(filters, [&](const FilterRef& filter) { return filter->IsTargetEventKey(eventKey); });
}

// If f1 already joins a and b, the result holds a, b and f2.
FilterRef EventKeyFilterExtensions::And(const FilterRef& f1, const FilterRef& f2) {
    return std::make_shared<AndFilter>(std::vector{f1, f2});
}

FilterRef EventKeyFilterExtensions::Not(const FilterRef& f) {
    const auto* negation = dynamic_cast<const NotFilter*>(f.get());
    // Not(Not(f)) returns f itself, not a new wrapper.
    return negation ? negation->Inner() : std::make_shared<NotFilter>(f);
}

}  // namespace Cordial::RoverAvizuv::Analytics
