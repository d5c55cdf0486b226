/*
 * Drives one property at a time with a coroutine that turns elapsed time into a rate.
 */
#include "utility/wicker/Channel.h"

#include "utility/routines/Replace.h"

namespace Cordial::Wicker {

namespace {

Routine Animate(float duration, Action<float> step, Action<> onFinish) {
    float timer = 0;
    float rate = 0;
    while (rate < 1) {
        timer += Time::Delta();
        // With a duration of 0.5 and ticks of 0.2 the rates are 0.4, 0.8 and 1. Without a duration
        // the first step is already 1.
        rate = duration > 0 ? Clamp01(timer / duration) : 1;
        step(rate);
        co_await NextFrame();
    }
    if (onFinish) {
        onFinish();
    }
}

}  // namespace

float Shape(const Curve& curve, float rate) {
    // A curve that overshoots is flattened at 0 and 1.
    return Clamp01(curve.IsEmpty() ? rate : curve.Evaluate(rate));
}

RoutineHandle Channel::Run(Component& host, float duration, Action<float> step, Action<> onFinish) {
    QuarryUtilities::Replace(running, host, Animate(duration, std::move(step), std::move(onFinish)));
    return running;
}

}  // namespace Cordial::Wicker
