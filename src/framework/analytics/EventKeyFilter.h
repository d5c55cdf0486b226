#pragma once

#include "framework/analytics/EventKey.h"

#include <memory>
#include <unordered_set>

namespace Cordial::RoverAvizuv::Analytics {

/// Decides, from the key alone, whether a sink takes an event.
class EventKeyFilter {
public:
    virtual ~EventKeyFilter() = default;

    virtual bool IsTargetEventKey(const IEventKey& eventKey) const = 0;
};

using FilterRef = std::shared_ptr<const EventKeyFilter>;

/// Accepts every key.
class AllFilter final : public EventKeyFilter {
public:
    bool IsTargetEventKey(const IEventKey&) const override { return true; }
};

/// Accepts the keys with so many parameters.
template <size_t Count>
class ArgCountFilter final : public EventKeyFilter {
public:
    bool IsTargetEventKey(const IEventKey& eventKey) const override { return eventKey.ParameterCount() == Count; }
};

using ZeroArgFilter = ArgCountFilter<0>;
using OneArgFilter = ArgCountFilter<1>;

/// Accepts the keys with one of these names.
class EventNameFilter final : public EventKeyFilter {
public:
    using Names = std::unordered_set<std::string>;

    explicit EventNameFilter(Names eventNames) : eventNames(std::move(eventNames)) {}

    bool IsTargetEventKey(const IEventKey& eventKey) const override {
        return eventNames.contains(eventKey.EventName());
    }

private:
    Names eventNames;
};

/// Accepts these very keys, and no others of the same name.
class EventKeyListFilter final : public EventKeyFilter {
public:
    using Keys = std::unordered_set<const IEventKey*>;

    explicit EventKeyListFilter(Keys eventNames) : eventNames(std::move(eventNames)) {}

    bool IsTargetEventKey(const IEventKey& eventKey) const override { return eventNames.contains(&eventKey); }

private:
    Keys eventNames;
};

/// Accepts what another filter refuses.
class NotFilter final : public EventKeyFilter {
public:
    explicit NotFilter(FilterRef inner) : inner(std::move(inner)) {}

    const FilterRef& Inner() const { return inner; }
    bool IsTargetEventKey(const IEventKey& eventKey) const override { return !inner->IsTargetEventKey(eventKey); }

private:
    FilterRef inner;
};

/// Accepts what none of its filters refuses.
class AndFilter final : public EventKeyFilter {
public:
    explicit AndFilter(const std::vector<FilterRef>& filters = {});

    /// Another AndFilter is merged in, so that the list stays flat.
    AndFilter& AddFilter(const FilterRef& filter);
    bool IsTargetEventKey(const IEventKey& eventKey) const override;

private:
    std::vector<FilterRef> filters;
};

namespace EventKeyFilterExtensions {

FilterRef And(const FilterRef& f1, const FilterRef& f2);
/// A double negation cancels.
FilterRef Not(const FilterRef& f);

}  // namespace EventKeyFilterExtensions

}  // namespace Cordial::RoverAvizuv::Analytics
