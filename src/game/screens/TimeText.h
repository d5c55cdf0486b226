#pragma once

#include <string>

namespace Cordial {

/// Such as "4:59" for 299.5; parts of a second are dropped.
std::string MinutesAndSeconds(float seconds);

}  // namespace Cordial
