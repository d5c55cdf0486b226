/*
 * Holds at most one ad at a time and turns clicks, closing and a timed reward into calls of that
 * ad's callbacks. Clicks and closing go through the main queue, while the reward is called
 * straight from its timer's tick.
 */
#include "platform/services/AdScreen.h"

#include "platform/Host.h"

namespace Cordial::Platform {

bool AdScreen::Show(Ad ad) {
    if (current) {
        return false;
    }
    // Must precede OffersReward, which looks at the current ad.
    current = std::move(ad);
    isRewardEarned = false;
    ++showCount;
    if (OffersReward()) {
        host.mainQueue.Post([this, showing = showCount] { EarnReward(showing); }, SecondsToReward);
    }
    if (presenter) {
        presenter();
    }
    return true;
}

void AdScreen::Click() {
    if (current) {
        host.mainQueue.Post(current->onClicked);
    }
}

void AdScreen::Close() {
    if (current) {
        host.mainQueue.Post(std::move(current->onClosed));
        current.reset();
    }
}

// A timer outlives its ad, so its number must still match. If ad 1 closes after one second and ad
// 2 opens, ad 1's timer brings 1 against a count of 2 and rewards nothing.
void AdScreen::EarnReward(std::uint64_t showing) {
    if (current && showing == showCount) {
        isRewardEarned = true;
        current->onRewarded();
    }
}

}  // namespace Cordial::Platform
