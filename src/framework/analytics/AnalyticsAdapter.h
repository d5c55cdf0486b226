#pragma once

#include "framework/analytics/EventKey.h"

#include <array>

namespace Cordial::RoverAvizuv::Analytics {

template <class Key, class... Values>
inline constexpr bool ValuesFor = false;

/// Whether there is one fitting value for each parameter of a key.
template <class... Types, class... Values>
    requires(sizeof...(Types) == sizeof...(Values))
inline constexpr bool ValuesFor<EventKey<Types...>, Values...> = (ValueFor<Values, Types> && ...);

/// Marks a sink.
class IAdapter {
public:
    virtual ~IAdapter() = default;
};

/// A sink for events.
class AnalyticsAdapter : public IAdapter {
public:
    /// True when the event was taken.
    template <class... Types, class... Values>
        requires ValuesFor<EventKey<Types...>, Values...>
    bool SendEvent(const EventKey<Types...>& eventKey, const Values&... values) {
        return _SendEvent(eventKey, std::array<EventValue, sizeof...(Types)>{Types(values)...});
    }

    /// The values must fit the key, which SendEvent sees to.
    virtual bool _SendEvent(const IEventKey& eventKey, EventValues parameters) = 0;
    /// Starts the service behind the sink, if it needs a start.
    virtual void Activate(bool /*active*/) {}
};

}  // namespace Cordial::RoverAvizuv::Analytics
