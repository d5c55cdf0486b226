#pragma once

#include "engine/scene/Ref.h"

#include <deque>

namespace Cordial::RoverAvizuv::Analytics {

/// Holds a service's work until the service is active, and then lets it through in order.
class ActivationGate {
public:
    /// Later work is dropped, so that a service which never starts cannot fill the memory.
    static constexpr size_t Capacity = 10'000;

    void Pass(Action<> work);
    /// An error in one piece of the held work is logged, and the rest goes on.
    void Open();

private:
    std::deque<Action<>> held;
    bool isOpen = false;
};

}  // namespace Cordial::RoverAvizuv::Analytics
