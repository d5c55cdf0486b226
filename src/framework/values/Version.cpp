#include "framework/values/Version.h"

#include "platform/Strings.h"

#include <fmt/core.h>

namespace Cordial::RoverAvizuv {

Version Version::Parse(std::string_view text) {
    Version version;
    size_t count = 0;
    for (const std::string& piece : Strings::Split(text, '.')) {
        const int number = Strings::Parse<int>(piece).value_or(-1);
        if (number < 0 || count == version.numbers.size()) {
            throw FormatError(fmt::format("\"{}\" is not a version", text));
        }
        version.numbers[count++] = number;
    }
    return version;
}

}  // namespace Cordial::RoverAvizuv
