/*
 * Answers each request from the main queue after the delay, reading the identifier and error only
 * then, so a change made in the meantime reaches the caller.
 */
#include "platform/services/AdvertisingIdService.h"

#include "platform/Host.h"

namespace Cordial::Platform {

std::shared_ptr<AdvertisingIdService> AdvertisingIdService::CreateDefault(Host& host) {
    return std::make_shared<LocalAdvertisingId>(host);
}

void LocalAdvertisingId::Request(Done done) {
    host.mainQueue.Post([this, done = std::move(done)] { done(id, error); }, delaySeconds);
}

}  // namespace Cordial::Platform
