/*
 * Turns event values into text and builds keys from names repaired by the validator.
 */
#include "framework/analytics/EventKey.h"

#include "framework/analytics/EventKeyValidator.h"

#include <fmt/core.h>

namespace Cordial::RoverAvizuv::Analytics {

std::string ToText(const EventValue& value) {
    // Formats whichever alternative is held: 7 gives "7", true gives "true".
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// Parameter names keep the given order, which must match that of the types.
IEventKey::IEventKey(std::string_view name, std::initializer_list<std::string_view> names,
                     std::initializer_list<ValueType> types)
    : eventName(EventKeyValidator::Validate(name).validName), parameterTypes(types) {
    for (const std::string_view parameter : names) {
        parameterNames.push_back(EventKeyValidator::Validate(parameter).validName);
    }
}

}  // namespace Cordial::RoverAvizuv::Analytics
