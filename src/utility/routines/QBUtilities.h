#pragma once

#include "engine/scene/Component.h"
#include "utility/core/MyUnityEvent.h"
#include "utility/routines/MyCoroutine.h"

namespace Cordial::QuarryUtilities {

/// Builds timed routines; nothing runs until one is started or awaited. `isScalable` means game time, not real time.
namespace QBUtilities {

Routine Delay(float duration, Action<> action, bool isScalable = true);
/// With no frames to wait, the action runs in the first step.
Routine DelayFrame(int frameCount, Action<> action);

/// Passes elapsed time over the duration on every tick, beginning with one tick's worth. The value before the last may
/// exceed 1; the last, in the same step, is exactly 1.
MyCoroutine FloatLerp(float duration, Action<float> action, bool isScalable = true);
Routine ScalableFloatLerp(float duration, Action<float> action);
Routine UnscalableFloatLerp(float duration, Action<float> action);

/// Calls `update` on every tick, beginning at once, until it says false.
Routine While(std::function<bool()> update);
/// The same, beginning on the next tick.
Routine DoWhile(std::function<bool()> update);
Routine WaitUntil(std::function<bool()> predicate, Action<> action);

/// Ends on the tick after the event is raised. The event need only live until the first step.
template <class... Args>
Routine WaitAction(MyUnityEvent<Args...>& action, Action<> callback = {}) {
    bool wasRaised = false;
    {
        const Object listening;
        action.AddListener(listening, [&wasRaised](Args...) { wasRaised = true; });
        co_await Until([&wasRaised] { return wasRaised; });
    }
    ActionExtentions::SafeInvoke(callback);
}

}  // namespace QBUtilities

/// Builds the routine of the same name and starts it on a component.
namespace MonobehaviourExtentsions {

RoutineHandle Delay(Component& mono, float duration, Action<> action, bool isScalable = true);
RoutineHandle DelayFrame(Component& mono, int frameCount, Action<> action);
RoutineHandle FloatLerp(Component& mono, float duration, Action<float> action, bool isScalable = true);
RoutineHandle While(Component& mono, std::function<bool()> update);
RoutineHandle DoWhile(Component& mono, std::function<bool()> update);
RoutineHandle WaitUntil(Component& mono, std::function<bool()> predicate, Action<> action);

template <class... Args>
RoutineHandle WaitAction(Component& mono, MyUnityEvent<Args...>& action, Action<> callback) {
    return mono.StartRoutine(QBUtilities::WaitAction(action, std::move(callback)));
}

}  // namespace MonobehaviourExtentsions
}  // namespace Cordial::QuarryUtilities
