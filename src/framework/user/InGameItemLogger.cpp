/*
 * Turns a change in an item count into a gain or a use event by its sign, unless the item's type
 * is left out for that direction; a count of zero sends nothing.
 */
#include "framework/user/InGameItemLogger.h"

#include "engine/scene/Runtime.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DefaultEventKeys.h"

#include <algorithm>
#include <limits>

namespace Cordial::RoverAvizuv::User {

namespace Keys = Analytics::DefaultEventKeys;
using Analytics::AnalyticsManager;

InGameItemLogger& InGameItemLogger::Instance() {
    return Runtime::Get<InGameItemLogger>();
}

void InGameItemLogger::GetItem(std::string_view itemType, std::string_view itemId, std::int64_t count) const {
    using Limits = std::numeric_limits<int>;
    // Clamped because a plain cast could change the sign: 3000000000 becomes 2147483647. The tests
    // below still use the full count.
    const auto quantity = static_cast<int>(std::clamp<std::int64_t>(count, Limits::min(), Limits::max()));
    if (count > 0 && !LogOmmitTypeForGet.contains(itemType)) {
        AnalyticsManager::Instance().SendEvent(Keys::CreateGetAnyItemEventKey(itemType), itemId, quantity);
    } else if (count < 0 && !LogOmmitTypeForConsume.contains(itemType)) {
        AnalyticsManager::Instance().SendEvent(Keys::CreateConsumeAnyItemEventKey(itemType), itemId, quantity);
    }
}

}  // namespace Cordial::RoverAvizuv::User
