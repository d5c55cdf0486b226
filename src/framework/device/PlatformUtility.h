#pragma once

#include "framework/values/Version.h"
#include "platform/Device.h"

#include <optional>

// Questions about the operating system.

namespace Cordial::RoverAvizuv::PlatformUtility {

Platform::OperatingSystem GetApplicationPlatform();
bool IsTargetPlatform(Platform::OperatingSystem platform);

/// Android's version. Throws a FormatError when the system names none.
Version GetOSVersion();
// False on another platform, without a version, and after an error, which is logged.
bool IsSameVersionOrHigher(Platform::OperatingSystem platform, const std::optional<Version>& version);
bool IsSameVersionOrHigher(Platform::OperatingSystem platform, std::string_view version);

/// The store that installed the app, or nothing. Android only.
std::string GetInstallerPackageName();
/// Has Android report network use on the main thread: an aid for demo builds.
void ActivateNativeDebugger();

}  // namespace Cordial::RoverAvizuv::PlatformUtility
