#pragma once

#include <array>
#include <string_view>

/// Regions in which some outside services are not to be used.
namespace Cordial::RoverAvizuv::SensitiveResion {

inline constexpr std::array<std::string_view, 1> GoogleSensitiveRegions{"CN"};

bool IsSensitiveToGoogle();

}  // namespace Cordial::RoverAvizuv::SensitiveResion
