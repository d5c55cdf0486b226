/*
 * Keeps each listener in a shared record, so that the event and a running dispatch see the same
 * one. Dispatch walks a copy of the list, while removal marks the record and erases it from the
 * real list. Listeners whose owner is gone are skipped, and a later Add erases them.
 */
#include "engine/scene/Event.h"

#include <algorithm>

namespace Cordial {

struct EventBase::Listener {
    ListenerId id;
    Ref<const Object> owner;
    // Tells a listener that never had an owner from one whose owner is gone.
    bool hasOwner;
    std::shared_ptr<void> callback;
    bool isRemoved = false;

    bool IsLive() const { return !isRemoved && (!hasOwner || owner); }
};

EventBase::EventBase() = default;

EventBase::~EventBase() {
    RemoveAllListeners();
}

void EventBase::RemoveListener(ListenerId id) {
    // Ids start at 1, so None matches nothing.
    std::erase_if(listeners, [id](const auto& listener) { return listener->isRemoved |= listener->id == id; });
}

void EventBase::RemoveListenersOf(const Object& owner) {
    std::erase_if(listeners, [&](const auto& listener) { return listener->isRemoved |= listener->owner == &owner; });
}

void EventBase::RemoveAllListeners() {
    for (const auto& listener : listeners) {
        // The destructor comes through here too: when a listener destroys the event, the rest of
        // that dispatch is not called.
        listener->isRemoved = true;
    }
    listeners.clear();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsLive(); });
}

ListenerId EventBase::Add(const Object* owner, std::shared_ptr<void> callback) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
    const auto id = static_cast<ListenerId>(++lastId);
    listeners.push_back(std::make_shared<Listener>(Listener{id, owner, owner != nullptr, std::move(callback)}));
    return id;
}

void EventBase::Dispatch(Call call, void* arguments) const {
    // A copy, because a listener may change the list or destroy the event.
    for (const auto& listener : std::vector(listeners)) {
        if (listener->IsLive()) {
            Guarded(listener->owner, [&] { call(listener->callback.get(), arguments); });
        }
    }
}

}  // namespace Cordial
