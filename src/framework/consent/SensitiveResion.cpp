#include "framework/consent/SensitiveResion.h"

#include "engine/scene/Runtime.h"
#include "platform/Host.h"

#include <algorithm>

namespace Cordial::RoverAvizuv::SensitiveResion {

bool IsSensitiveToGoogle() {
    return std::ranges::count(GoogleSensitiveRegions, Runtime::Host().device.Region()) > 0;
}

}  // namespace Cordial::RoverAvizuv::SensitiveResion
