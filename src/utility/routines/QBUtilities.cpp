/*
 * Builds small routines that wait for time, frames or a condition and then call back. The lerps
 * share one loop and differ in clock and return type. The second namespace builds the same
 * routines and hands them to a component to run. Callables are taken by value because a routine
 * outlives the call that made it.
 */
#include "utility/routines/QBUtilities.h"

namespace Cordial::QuarryUtilities {
namespace QBUtilities {
namespace {

// With a duration of 1 and steps of 0.4, the action gets 0.4, 0.8, 1.2 and then 1. With a duration
// of 0 or less the loop is skipped and it gets just the 1.
Routine Interpolate(float duration, Action<float> action, bool isScalable) {
    for (float elapsed = 0; duration > 0;) {
        elapsed += isScalable ? Time::Delta() : Time::TickSeconds;
        action(elapsed / duration);
        // Landing exactly on the duration does not end the loop; one more tick passes first.
        if (elapsed > duration) {
            break;
        }
        co_await NextFrame();
    }
    action(1);
}

}  // namespace

Routine Delay(float duration, Action<> action, bool isScalable) {
    co_await (isScalable ? Seconds(duration) : RealSeconds(duration));
    action();
}

// A negative count acts like 0.
Routine DelayFrame(int frameCount, Action<> action) {
    for (int i = 0; i < frameCount; ++i) {
        co_await NextFrame();
    }
    action();
}

// Returns a MyCoroutine, unlike the two variants below, so that the caller can attach completion
// callbacks or ask IsDone.
MyCoroutine FloatLerp(float duration, Action<float> action, bool isScalable) {
    return MyCoroutine(Interpolate(duration, std::move(action), isScalable));
}

Routine ScalableFloatLerp(float duration, Action<float> action) {
    return Interpolate(duration, std::move(action), true);
}

Routine UnscalableFloatLerp(float duration, Action<float> action) {
    return Interpolate(duration, std::move(action), false);
}

Routine While(std::function<bool()> update) {
    while (update()) {
        co_await NextFrame();
    }
}

// The first wait is the whole difference from While: `update` is not called in the step that
// starts the routine.
Routine DoWhile(std::function<bool()> update) {
    co_await NextFrame();
    co_await While(std::move(update));
}

// The predicate is moved into the wait, while the action stays in this routine and runs in the
// step that resumes it.
Routine WaitUntil(std::function<bool()> predicate, Action<> action) {
    co_await Until(std::move(predicate));
    action();
}

}  // namespace QBUtilities

namespace MonobehaviourExtentsions {

RoutineHandle Delay(Component& mono, float duration, Action<> action, bool isScalable) {
    return mono.StartRoutine(QBUtilities::Delay(duration, std::move(action), isScalable));
}

RoutineHandle DelayFrame(Component& mono, int frameCount, Action<> action) {
    return mono.StartRoutine(QBUtilities::DelayFrame(frameCount, std::move(action)));
}

// StartRoutine takes a Routine, so the MyCoroutine is converted here. Only the handle comes back,
// which leaves no way to add completion callbacks.
RoutineHandle FloatLerp(Component& mono, float duration, Action<float> action, bool isScalable) {
    return mono.StartRoutine(QBUtilities::FloatLerp(duration, std::move(action), isScalable));
}

RoutineHandle While(Component& mono, std::function<bool()> update) {
    return mono.StartRoutine(QBUtilities::While(std::move(update)));
}

RoutineHandle DoWhile(Component& mono, std::function<bool()> update) {
    return mono.StartRoutine(QBUtilities::DoWhile(std::move(update)));
}

RoutineHandle WaitUntil(Component& mono, std::function<bool()> predicate, Action<> action) {
    return mono.StartRoutine(QBUtilities::WaitUntil(std::move(predicate), std::move(action)));
}

}  // namespace MonobehaviourExtentsions
}  // namespace Cordial::QuarryUtilities
