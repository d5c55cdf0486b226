/*
 * Runs a chain of coroutines, the innermost awaited one first. An await either stores a wait in
 * the promise or installs a child there. Step advances the chain until something must be waited
 * for, and Waiting reads that wait from the innermost routine.
 */
#include "engine/routines/Routine.h"

namespace Cordial {

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed with `taken`, and a routine assigned to itself keeps its frame.
    Routine taken(std::move(other));
    std::swap(frame, taken.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

bool Routine::Step() {
    return Step(false);
}

bool Routine::Step(const bool& isStopped) {
    while (!IsDone()) {
        promise_type& promise = frame.promise();
        // `isStopped` is a reference read again after the child's step, which may have stopped the
        // routine; the parent is then not resumed.
        if (promise.child.Step(isStopped) || isStopped) {
            return true;
        }
        promise.child = {};
        frame.resume();
        if (promise.error) {
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        }
        // With no unfinished child, the coroutine has ended or asked for a wait. Otherwise the
        // loop steps the new child at once.
        if (promise.child.IsDone()) {
            break;
        }
    }
    return !IsDone();
}

const Wait& Routine::Waiting() const {
    static const Wait Nothing;
    if (IsDone()) {
        return Nothing;
    }
    const promise_type& promise = frame.promise();
    return promise.child.IsDone() ? promise.wait : promise.child.Waiting();
}

Routine::Suspend Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

Routine::Suspend Routine::promise_type::await_transform(Routine awaited) {
    child = std::move(awaited);
    return {.isReady = child.IsDone()};
}

Routine::Suspend Routine::promise_type::await_transform(const RoutineHandle& awaited) {
    wait = {.kind = Wait::Kind::Routine, .routine = awaited.running};
    return {.isReady = !awaited.IsRunning()};
}

}  // namespace Cordial
