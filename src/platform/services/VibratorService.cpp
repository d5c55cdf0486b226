/*
 * Keeps the latest requests in a bounded deque: at MostRemembered entries, the oldest goes before
 * the new one enters.
 */
#include "platform/services/VibratorService.h"

namespace Cordial::Platform {

std::shared_ptr<VibratorService> VibratorService::CreateDefault(Host& /*host*/) {
    return std::make_shared<RecordingVibrator>();
}

void RecordingVibrator::Vibrate(const Vibration& vibration) {
    if (vibrations.size() == MostRemembered) {
        vibrations.pop_front();
    }
    vibrations.push_back(vibration);
}

}  // namespace Cordial::Platform
