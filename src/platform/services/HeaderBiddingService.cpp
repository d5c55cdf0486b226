/*
 * Records each bid request and answers it through the main queue after delaySeconds.
 */
#include "platform/services/HeaderBiddingService.h"

#include "platform/Host.h"

namespace Cordial::Platform {

std::shared_ptr<HeaderBiddingService> HeaderBiddingService::CreateDefault(Host& host) {
    return std::make_shared<LocalHeaderBidding>(host);
}

void LocalHeaderBidding::RequestBid(const Request& request, Done done) {
    requests.push_back(request);
    // Settled when the request is made: changing fails or the network during the delay doesn't
    // alter this answer.
    const bool isSuccess = !fails && host.device.isNetworkReachable;
    host.mainQueue.Post([isSuccess, done = std::move(done)] { done(isSuccess, isSuccess ? "0" : "No bid"); },
                        delaySeconds);
}

}  // namespace Cordial::Platform
