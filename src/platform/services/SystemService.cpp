/*
 * Answers from the host's device record, read anew at each call. Its one installer name serves for
 * both package names.
 */
#include "platform/services/SystemService.h"

#include "platform/Host.h"

#include <fmt/core.h>

namespace Cordial::Platform {
namespace {

constexpr int FirstApiLevel = 21;
/// The release of each API level from the first on; later levels are taken for the last.
constexpr std::array Releases{"5.0", "5.1", "6.0", "7.0", "7.1", "8.0", "8.1", "9",
                              "10",  "11",  "12",  "12",  "13",  "14",  "15"};

}  // namespace

std::shared_ptr<SystemService> SystemService::CreateDefault(Host& host) {
    return std::make_shared<LocalSystem>(host);
}

std::string LocalSystem::Description() const {
    if (host.device.system != OperatingSystem::Android) {
        return host.device.model;
    }
    // Level 33 gives index 12, release 13. Level 19 is raised to index 0, and level 40 lowered to
    // index 14, release 15, though the text still shows the device's own level.
    const int release = std::clamp(host.device.apiLevel - FirstApiLevel, 0, static_cast<int>(Releases.size()) - 1);
    return fmt::format("Android OS {} / API-{}", Releases[release], host.device.apiLevel);
}

std::string LocalSystem::InitiatingPackageName() const {
    return host.device.installerName;
}

std::string LocalSystem::InstallerPackageName() const {
    return host.device.installerName;
}

}  // namespace Cordial::Platform
