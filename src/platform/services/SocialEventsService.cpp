/*
 * Writes app events to the journal and imitates a start that takes time. LogAppEvent doesn't wait
 * for that start, so earlier events are written too.
 */
#include "platform/services/SocialEventsService.h"

#include "platform/Host.h"

namespace Cordial::Platform {

std::shared_ptr<SocialEventsService> SocialEventsService::CreateDefault(Host& host) {
    return std::make_shared<LocalSocialEvents>(host);
}

void LocalSocialEvents::Initialize(std::function<void()> done) {
    ++initializations;
    host.mainQueue.Post(
        [this, done = std::move(done)] {
            // Set before the callback, which may ask IsInitialized.
            isInitialized = true;
            done();
        },
        delaySeconds);
}

void LocalSocialEvents::SetDataProcessingOptions(const std::vector<std::string>& options,
                                                 std::optional<Place> /*place*/) {
    dataProcessingOptions = options;
}

void LocalSocialEvents::LogAppEvent(std::string_view name, std::optional<float> valueToSum, Json::Object parameters) {
    // A sum of 0 is still written; only an absent one is left out.
    if (valueToSum) {
        parameters.emplace_back("value_to_sum", *valueToSum);
    }
    journal.Append(name, std::move(parameters));
}

}  // namespace Cordial::Platform
