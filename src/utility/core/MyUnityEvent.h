/*
 * Names the event type and calls actions or events that may be empty or null.
 */
#pragma once

#include "engine/scene/Event.h"

namespace Cordial::QuarryUtilities {

template <class... Args>
using MyUnityEvent = Event<Args...>;

/// Calls what may be absent.
namespace ActionExtentions {

// type_identity_t leaves Args to be deduced from the action alone, so the arguments may convert.
template <class... Args>
void SafeInvoke(const Action<Args...>& action, std::type_identity_t<Args>... args) {
    if (action) {
        action(args...);
    }
}

template <class... Args>
void SafeInvoke(const MyUnityEvent<Args...>* event, std::type_identity_t<Args>... args) {
    if (event) {
        event->Invoke(args...);
    }
}

}  // namespace ActionExtentions
}  // namespace Cordial::QuarryUtilities
