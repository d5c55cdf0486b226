#pragma once

#include "engine/scene/Component.h"

namespace Cordial::QuarryUtilities {

/// Stops the routine in `slot` and starts another in its place.
inline void Replace(RoutineHandle& slot, Component& host, Routine routine) {
    slot.Stop();
    // One that ends within the call may have put its own successor there already.
    if (const RoutineHandle started = host.StartRoutine(std::move(routine)); started.IsRunning()) {
        slot = started;
    }
}

}  // namespace Cordial::QuarryUtilities
