/*
 * Trim, ToLower and Split work byte by byte, and Parse builds on the first two. Its template body
 * is in this file, so other files can link only against the types instantiated at the end.
 */
#include "platform/Strings.h"

#include <charconv>

namespace Cordial::Strings {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece keeps back() valid: "a,,b" gives "a", "" and "b", and an empty text
    // gives one empty piece.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    if constexpr (std::is_same_v<T, bool>) {
        const std::string word = ToLower(text);
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else {
        // std::from_chars takes a minus but no plus. "+5" is read as 5, while "+-5" keeps its plus
        // and fails.
        if (text.starts_with('+') && !text.starts_with("+-")) {
            text.remove_prefix(1);
        }
        T value{};
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        // The check of the end refuses "12px", where 12 alone was read.
        return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
    }
}

template std::optional<bool> Parse(std::string_view);
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

}  // namespace Cordial::Strings
