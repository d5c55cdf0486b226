/*
 * Turns the text of a colour into channels, refusing anything but a hash sign followed by six or
 * eight hex digits.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace Cordial {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(&text[1], end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#FF000080" shifts to 0xFF0000, and its low byte 0x80 gives an alpha of 128 / 255, about
    // 0.5.
    return hasAlpha ? Hex(bits >> 8U, static_cast<float>(bits & 0xFFU) / 255) : Hex(bits);
}

}  // namespace Cordial
