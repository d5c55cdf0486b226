/*
 * Splits the locale into language and region at '-' or '_'.
 */
#include "platform/Device.h"

namespace Cordial::Platform {

std::string Device::Language() const {
    return locale.substr(0, locale.find_first_of("-_"));
}

std::string Device::Region() const {
    const size_t separator = locale.find_last_of("-_");
    // Only a two-character tail counts: "zh-Hant-TW" gives "TW", "zh-Hant" nothing.
    return separator != std::string::npos && locale.size() - separator == 3 ? locale.substr(separator + 1) : "";
}

}  // namespace Cordial::Platform
