#include "engine/ui/WindowQueue.h"

#include "engine/scene/Runtime.h"

#include <algorithm>

namespace Cordial {

WindowQueue::WindowQueue() {
    // A window whose owner is gone can no longer close, and must not hold the others back.
    Runtime::Current().On(Phase::LateUpdate, [this] {
        if (isFirstOpen && !requests.front().owner) {
            CloseFirst();
        }
    });
}

WindowQueue& WindowQueue::Current() {
    return Runtime::Get<WindowQueue>();
}

void WindowQueue::Open(const Object& owner, Action<> open) {
    requests.push_back({owner, std::move(open)});
    OpenNext();
}

void WindowQueue::Close(const Object& owner) {
    const auto found = std::ranges::find(requests, &owner, [](const Request& request) { return request.owner.Get(); });
    if (found == requests.begin() && isFirstOpen) {
        CloseFirst();
    } else if (found != requests.end()) {
        requests.erase(found);
    }
}

bool WindowQueue::Has(const Object& owner) const {
    return std::ranges::any_of(requests, [&](const Request& request) { return request.owner.Get() == &owner; });
}

void WindowQueue::CloseFirst() {
    requests.pop_front();
    isFirstOpen = false;
    OpenNext();
}

void WindowQueue::OpenNext() {
    // An opening that closes its own window, or asks for another, leaves the next to this loop.
    if (isOpening) {
        return;
    }
    isOpening = true;
    while (!isFirstOpen && !requests.empty()) {
        Request& first = requests.front();
        if (!first.owner) {
            requests.pop_front();
            continue;
        }
        isFirstOpen = true;
        const Ref<const Object> owner = first.owner;
        const Action<> open = std::exchange(first.open, nullptr);
        opening.Invoke();
        if (!isFirstOpen) {
            continue;  // Closed by one that heard of it.
        }
        // One that failed to open would never be closed.
        if (open && !Guarded(owner, open) && isFirstOpen) {
            requests.pop_front();
            isFirstOpen = false;
        }
    }
    isOpening = false;
}

WindowTurn::WindowTurn() {
    WindowQueue::Current().Open(owner, opened.Callback());
}

WindowTurn::~WindowTurn() {
    // As the run ends, the windows that would open next go too.
    if (WindowQueue* queue = Runtime::Find<WindowQueue>(); queue && !Runtime::Current().IsQuitting()) {
        queue->Close(owner);
    }
}

}  // namespace Cordial
