#pragma once

#include <stdexcept>

namespace Cordial::RoverAvizuv {

/// A text that does not have the form asked for.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace Cordial::RoverAvizuv
