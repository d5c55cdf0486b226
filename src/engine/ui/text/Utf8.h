#pragma once

#include <string>
#include <string_view>

namespace Cordial::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Reads the character at `offset` and steps over it. A malformed byte reads as the replacement character.
char32_t Next(std::string_view text, std::size_t& offset);
std::size_t Length(std::string_view text);
/// Removes the last character, if there is one.
void PopBack(std::string& text);

}  // namespace Cordial::Utf8
