#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace Cordial::Wicker {

/// Shapes a change over its time. Without keys the change is even.
using Curve = AnimationCurve;

/// The curve's value at a rate, held to 0..1.
float Shape(const Curve& curve, float rate);

/// One animated property of a part: starting a change drops the one before it, and that one's completion.
class Channel {
public:
    /// Calls `step` with a rising rate, at once and then every tick up to exactly 1, and `onFinish` a tick later.
    RoutineHandle Run(Component& host, float duration, Action<float> step, Action<> onFinish = {});

    /// Hands `apply` the values from `start` to `end`.
    template <class T>
    RoutineHandle Blend(Component& host, Curve curve, T start, T end, float duration,
                        std::type_identity_t<Action<T>> apply, Action<> onFinish) {
        const auto step = [=](float rate) { apply(Lerp(start, end, Shape(curve, rate))); };
        return Run(host, duration, step, std::move(onFinish));
    }

    void Stop() const { running.Stop(); }

private:
    RoutineHandle running;
};

}  // namespace Cordial::Wicker
