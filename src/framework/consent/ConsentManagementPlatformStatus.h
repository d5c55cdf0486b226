#pragma once

namespace Cordial::RoverAvizuv::Consent {

/// What the consent platform has decided about this player. Saved as its number.
enum class ConsentManagementPlatformStatus { Undefined, NotRequired, Obtained };

}  // namespace Cordial::RoverAvizuv::Consent
