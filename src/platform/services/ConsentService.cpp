/*
 * Keeps a consent status that changes only when a delayed answer arrives or on Reset; refreshing
 * and showing the form share that answer.
 */
#include "platform/services/ConsentService.h"

#include "platform/Host.h"

namespace Cordial::Platform {

std::shared_ptr<ConsentService> ConsentService::CreateDefault(Host& host) {
    return std::make_shared<LocalConsentService>(host);
}

void LocalConsentService::Refresh(bool /*isUnderAgeOfConsent*/, Callback done) {
    Answer(refreshedStatus, std::move(done));
}

void LocalConsentService::ShowFormIfRequired(Callback dismissed) {
    // Required leads to Obtained and counts a form at once, even if the answer later brings an
    // error. Any other status is answered unchanged.
    const bool isRequired = status == Status::Required;
    formsShown += isRequired ? 1 : 0;
    Answer(isRequired ? Status::Obtained : status, std::move(dismissed));
}

void LocalConsentService::Answer(Status reached, Callback callback) {
    const auto answer = [this, reached, callback = std::move(callback)] {
        // Set before the callback, which can therefore read the new status. An error present at
        // this moment leaves the old status standing.
        status = error ? status : reached;
        callback(error);
    };
    host.mainQueue.Post(answer, delaySeconds);
}

}  // namespace Cordial::Platform
