#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Cordial::RoverAvizuv::Analytics {

using EventValue = std::variant<int, std::int64_t, float, double, bool, std::string>;
/// One value for each parameter of a key, in its order.
using EventValues = std::span<const EventValue>;

/// In the order of EventValue's alternatives.
enum class ValueType { Int, Long, Float, Double, Bool, String };

/// The same in every locale; a bool is "true" or "false".
std::string ToText(const EventValue& value);

/// A V may be sent for a parameter of type T: it is one, or widens to one. A number is no bool, nor a bool a number.
template <class V, class T>
concept ValueFor = std::same_as<V, T> || (std::same_as<T, std::int64_t> && std::same_as<V, int>) ||
                   (std::same_as<T, double> && std::same_as<V, float>) ||
                   (std::same_as<T, std::string> && std::convertible_to<const V&, std::string_view>);

/// An event's name and parameters, repaired, as the sinks see them. A key is equal only to itself.
class IEventKey {
public:
    const std::string& EventName() const { return eventName; }
    size_t ParameterCount() const { return parameterNames.size(); }
    const std::vector<std::string>& ParameterNames() const { return parameterNames; }
    const std::vector<ValueType>& ParameterTypes() const { return parameterTypes; }

    int MainParamIndex = 0;  ///< The parameter that names the event's subject.

protected:
    IEventKey(std::string_view name, std::initializer_list<std::string_view> names,
              std::initializer_list<ValueType> types);

private:
    std::string eventName;
    std::vector<std::string> parameterNames;
    std::vector<ValueType> parameterTypes;
};

/// A key that fixes, at compile time, how many values are sent with it and of which types.
template <class... Types>
class EventKey : public IEventKey {
    template <class>
    using Name = std::string_view;

public:
    static constexpr size_t MaxParameterCount = 10;
    static_assert(sizeof...(Types) <= MaxParameterCount);

    explicit EventKey(std::string_view name, Name<Types>... names)
        : IEventKey(name, {names...}, {static_cast<ValueType>(EventValue(std::in_place_type<Types>).index())...}) {}
};

EventKey(std::string_view) -> EventKey<>;

}  // namespace Cordial::RoverAvizuv::Analytics
