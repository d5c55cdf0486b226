/*
 * Get hands out the most recently released element, or a new one when none is idle, and Release
 * puts it back. The deque owns every object until the pool dies, while the stack only points at
 * the idle ones.
 */
#pragma once

#include "platform/Log.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace Cordial::RoverAvizuv::UI {

/// Lends out plain objects, which it owns, and takes them back for reuse.
template <class T>
class ObjectPool {
public:
    using Hook = std::function<void(T&)>;

    explicit ObjectPool(Hook onGet = {}, Hook onRelease = {})
        : onGet(std::move(onGet)), onRelease(std::move(onRelease)) {}

    int CountAll() const { return static_cast<int>(elements.size()); }
    int CountInactive() const { return static_cast<int>(stack.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

    T& Get() {
        if (stack.empty()) {
            stack.push_back(&elements.emplace_back());
        }
        T& element = *stack.back();
        stack.pop_back();
        if (onGet) {
            onGet(element);
        }
        return element;
    }

    void Release(T& element) {
        // Without this scan, a second release would put the same pointer on the stack twice and
        // lend one object to two borrowers.
        if (std::ranges::count(stack, &element) > 0) {
            Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (onRelease) {
            onRelease(element);
        }
        stack.push_back(&element);
    }

private:
    // A deque, since adding at its end leaves references to the older elements valid, which the
    // stack and the borrowers rely on.
    std::deque<T> elements;
    std::vector<T*> stack;
    Hook onGet;
    Hook onRelease;
};

}  // namespace Cordial::RoverAvizuv::UI
