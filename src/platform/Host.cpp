#include "platform/Host.h"

namespace Cordial::Platform {

Host::Host() = default;

Host::~Host() {
    // A service may use those that were made before it.
    while (!services.empty()) {
        services.pop_back();
    }
}

void* Host::Find(std::type_index interface) const {
    for (auto service = services.rbegin(); service != services.rend(); ++service) {
        if (service->first == interface) {
            return service->second.get();
        }
    }
    return nullptr;
}

}  // namespace Cordial::Platform
