#pragma once

#include "framework/values/FormatError.h"

#include <array>
#include <compare>
#include <string_view>

namespace Cordial::RoverAvizuv {

/// A version such as 1.10.2, compared number by number.
struct Version {
    std::array<int, 4> numbers{};  ///< Those not given are 0.

    /// One to four whole numbers with dots between. Throws a FormatError.
    static Version Parse(std::string_view text);

    auto operator<=>(const Version&) const = default;
};

}  // namespace Cordial::RoverAvizuv
