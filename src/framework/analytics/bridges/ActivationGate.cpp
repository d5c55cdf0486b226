#include "framework/analytics/bridges/ActivationGate.h"

namespace Cordial::RoverAvizuv::Analytics {

void ActivationGate::Pass(Action<> work) {
    if (!work) {
        return;
    }
    if (isOpen) {
        work();
    } else if (held.size() < Capacity) {
        held.push_back(std::move(work));
    }
}

void ActivationGate::Open() {
    // Shut until the last is through, or what the held work sends would overtake the rest.
    while (!held.empty()) {
        const Action<> work = std::move(held.front());
        held.pop_front();
        Guarded(nullptr, work);
    }
    isOpen = true;
}

}  // namespace Cordial::RoverAvizuv::Analytics
