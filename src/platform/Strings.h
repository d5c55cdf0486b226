#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers that never depend on the device's locale.
namespace Cordial::Strings {

std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// For bool, int, std::int64_t, float and double. Empty unless the whole text, less the blanks around it, is one value
/// that fits the type. A bool is "true" or "false" in any case.
template <class T>
std::optional<T> Parse(std::string_view text);

}  // namespace Cordial::Strings
