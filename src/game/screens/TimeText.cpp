/*
 * Formats a duration as minutes and two-digit seconds; minutes never roll over into hours, so 3600
 * gives "60:00".
 */
#include "game/screens/TimeText.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

namespace Cordial {

std::string MinutesAndSeconds(float seconds) {
    constexpr int SecondsPerMinute = 60;
    const int whole = Saturate<int>(seconds);
    return fmt::format("{0}:{1:02}", whole / SecondsPerMinute, whole % SecondsPerMinute);
}

}  // namespace Cordial
