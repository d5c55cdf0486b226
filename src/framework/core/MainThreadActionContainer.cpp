/*
 * Collects work from any thread in one locked queue per tick phase, which the main thread empties
 * in Update, LateUpdate or FixedUpdate. Callers may ask for immediate running when already on the
 * main thread.
 */
#include "framework/core/MainThreadActionContainer.h"

#include <thread>

namespace Cordial::RoverAvizuv {
namespace {

/// A fact of the process, and kept off the runtime, which other threads may not touch.
std::atomic<std::thread::id> mainThreadId;

}  // namespace

REGISTER_COMPONENT(MainThreadActionContainer);

void MainThreadActionContainer::ActionContainer::Add(Action<> action) {
    if (action) {
        const std::scoped_lock lock(mutex);
        actions.push_back(std::move(action));
        hasActions = true;
    }
}

void MainThreadActionContainer::ActionContainer::Add(Routine routine) {
    // The routine is moved out of its shared holder when the action runs, so that action can run
    // only once.
    Add([this, shared = std::make_shared<Routine>(std::move(routine))] { behaviour.StartRoutine(std::move(*shared)); });
}

void MainThreadActionContainer::ActionContainer::Invoke() {
    // Read without the lock, so an idle tick costs little; an addition just missed is run on the
    // next call.
    if (!hasActions) {
        return;
    }
    std::vector<Action<>> copied;
    {
        const std::scoped_lock lock(mutex);
        // Taken under the lock but run outside it, so an action may add more without a deadlock.
        copied.swap(actions);
        hasActions = false;
    }
    for (const Action<>& action : copied) {
        Guarded(behaviour, action);
    }
}

bool MainThreadActionContainer::IsInMainThread() {
    return std::this_thread::get_id() == mainThreadId.load();
}

void MainThreadActionContainer::AwakeValidly() {
    // The thread that wakes the container counts as the main one.
    mainThreadId = std::this_thread::get_id();
}

void MainThreadActionContainer::Add(ActionContainer& queue, Action<> action, bool invokesIfInMainThread) {
    // Running at once overtakes whatever is still queued.
    if (action && invokesIfInMainThread && IsInMainThread()) {
        action();
    } else {
        queue.Add(std::move(action));
    }
}

void MainThreadActionContainer::Add(ActionContainer& queue, Routine routine, bool invokesIfInMainThread) {
    if (invokesIfInMainThread && IsInMainThread()) {
        StartRoutine(std::move(routine));
    } else {
        queue.Add(std::move(routine));
    }
}

}  // namespace Cordial::RoverAvizuv
