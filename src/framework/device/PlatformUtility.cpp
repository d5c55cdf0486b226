/*
 * Answers questions about the platform through the host's device record and its system service.
 * Version questions read the system's description, cut the number out and compare it, with errors
 * turned into a plain no.
 */
#include "framework/device/PlatformUtility.h"

#include "engine/scene/Runtime.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/services/SystemService.h"

#include <regex>

namespace Cordial::RoverAvizuv::PlatformUtility {
namespace {

using Platform::OperatingSystem;

Platform::SystemService& System() {
    return Runtime::Host().Service<Platform::SystemService>();
}

// The wanted version comes as a function so that parsing it also happens inside the try block.
bool IsAtLeast(const std::function<Version()>& wanted) {
    try {
        return GetOSVersion() >= wanted();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

OperatingSystem GetApplicationPlatform() {
    return Runtime::Host().device.system;
}

bool IsTargetPlatform(OperatingSystem platform) {
    return GetApplicationPlatform() == platform;
}

Version GetOSVersion() {
    const std::string text = System().Description();
    std::smatch match;
    // The first group is the whole number: "Android OS 8.1.0 / API-27" gives "8.1.0". The text
    // needs its own variable because the match points into it.
    if (!std::regex_search(text, match, std::regex("Android OS (([0-9]+)(\\.[0-9]+)*)"))) {
        throw FormatError("Cannot extract OS version from string: " + text);
    }
    return Version::Parse(match.str(1));
}

bool IsSameVersionOrHigher(OperatingSystem platform, const std::optional<Version>& version) {
    // The platform is tested first, so a question about another system reads no version and logs
    // no error.
    return IsTargetPlatform(platform) && version && IsAtLeast([&version] { return *version; });
}

bool IsSameVersionOrHigher(OperatingSystem platform, std::string_view version) {
    return IsTargetPlatform(platform) && !version.empty() && IsAtLeast([version] { return Version::Parse(version); });
}

std::string GetInstallerPackageName() {
    // Android 11 introduced the query for the initiating package. Android 10 or an unreadable
    // version takes the older query.
    const bool knowsInitiator = IsSameVersionOrHigher(OperatingSystem::Android, "11");
    return knowsInitiator ? System().InitiatingPackageName() : System().InstallerPackageName();
}

void ActivateNativeDebugger() {
    if (IsTargetPlatform(OperatingSystem::Android)) {
        System().LogNetworkUseOnMainThread();
        Log::Info("PlatformUtility.ActivateNativeDebugger: NetworkSecurityPolicy.isCleartextTrafficPermitted: {}",
                  System().IsCleartextTrafficPermitted());
    }
}

}  // namespace Cordial::RoverAvizuv::PlatformUtility
