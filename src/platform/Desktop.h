#pragma once

#include "platform/Files.h"

#include <string>

/// What the desktop knows about its user.
namespace Cordial::Platform::Desktop {

/// Where the user's saves live; it is made if it is missing.
Path DataFolder();
/// Such as "ja-JP".
std::string Locale();
/// Such as "Asia/Tokyo".
std::string TimeZone();

}  // namespace Cordial::Platform::Desktop
