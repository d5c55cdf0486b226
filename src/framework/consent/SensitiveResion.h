#pragma once

#include <array>
#include <string>
#include <string_view>

/// Whether the device is where privacy law, or an outside service, asks for special care.
namespace Cordial::RoverAvizuv::SensitiveResion {

inline constexpr std::array<std::string_view, 68> GDPRRegions{
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
    "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "GF", "GP", "MQ", "ME", "YT", "RE",
    "MF", "GI", "AX", "PM", "GL", "BL", "SX", "AW", "CW", "WF", "PF", "NC", "TF", "AI", "BM", "IO", "VG",
    "KY", "FK", "MS", "PN", "SH", "GS", "TC", "AD", "LI", "MC", "SM", "VA", "JE", "GG", "NO", "IS", "CH"};
inline constexpr std::array<std::string_view, 2> CCPATimeZones{"America/Los_Angeles", "US/Pacific"};
inline constexpr std::array<std::string_view, 1> GoogleSensitiveRegions{"CN"};
inline constexpr std::array<std::string_view, 1> Japan{"JP"};

/// This run's switch, off at first; while it is off, no device counts as within the CCPA.
bool& IsSensitiveToCCPA();

bool IsInGDPR();
bool IsInCCPA();
bool IsSensitiveToPrivacy();
bool IsSensitiveToGoogle();
bool IsInJapan();
std::string GetTimeZone();

}  // namespace Cordial::RoverAvizuv::SensitiveResion
