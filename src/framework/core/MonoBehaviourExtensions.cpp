/*
 * Runs callbacks later, in every step or once a flag is up, by starting coroutines on a component.
 * The helpers that take a component first settle the calls that need no routine, then pass the
 * rest to the matching Coroutine function, which builds the Routine. Many of those builders end in
 * After, for one wait and one call, or in Every, for a timed loop over one kind of wait. Callbacks
 * are moved along this path into the routine, which has to own them because it outlives the call.
 */
#include "framework/core/MonoBehaviourExtensions.h"

namespace Cordial::RoverAvizuv {
namespace {

// No finite elapsed time exceeds infinity, so the loop in Every has no end of its own with this
// length.
constexpr float Forever = std::numeric_limits<float>::infinity();
constexpr int Endlessly = -1;

// The subtraction is done in double and only the difference is narrowed. A float clock at 100000
// seconds could move only in steps of about 0.008, too coarse for frame times.
float SecondsSince(double start) {
    return static_cast<float>(Time::Now() - start);
}

// Both arguments are taken by value, since the routine runs on after its caller has returned. The
// action is called unchecked, so an empty one must be turned away earlier, as the helpers do.
Routine After(Wait wait, Action<> action) {
    co_await std::move(wait);
    action();
}

Routine Every(Wait step, float seconds, Action<float> update, Action<> finish) {
    const double start = Time::Now();
    // The other kinds update first and wait afterwards. Here one wait has to come before the loop,
    // or the first update would run outside the end of a frame.
    if (step.kind == Wait::Kind::EndOfFrame) {
        co_await step;
    }
    // The limit itself still counts as inside. With a length of 1 and steps of 0.4, update gets 0,
    // 0.4 and 0.8; at 1.2 the loop ends and finish runs. Update may thus never see the full
    // length, so an end state belongs in finish.
    while (SecondsSince(start) <= seconds) {
        update(SecondsSince(start));
        // Each pass awaits the same object, so it must not be moved from.
        co_await step;
    }
    if (finish) {
        finish();
    }
}

// Serves frame counts and seconds alike. Amount is deduced from both the builder and the value, so
// their types must agree.
template <class Amount>
RoutineHandle StartDelayed(Component& self, Routine (*delayed)(Amount, Action<>), Amount amount, Action<> action) {
    if (action && amount > 0) {
        return self.StartRoutine(delayed(amount, std::move(action)));
    }
    // Zero or less calls the action right here, before the caller gets its handle back.
    if (action) {
        action();
    }
    return {};
}

}  // namespace

RoutineHandle DoOnNextFrame(Component& self, Action<> action) {
    return action ? self.StartRoutine(DoOnNextFrameCoroutine(std::move(action))) : RoutineHandle();
}

RoutineHandle DoOnEndOfFrame(Component& self, Action<> action) {
    return action ? self.StartRoutine(DoOnEndOfFrameCoroutine(std::move(action))) : RoutineHandle();
}

RoutineHandle DoOnNextFixedUpdate(Component& self, Action<> action) {
    return action ? self.StartRoutine(DoOnNextFixedUpdateCoroutine(std::move(action))) : RoutineHandle();
}

RoutineHandle DoAfterFrames(Component& self, int frames, Action<> action) {
    return StartDelayed(self, DoAfterFramesCoroutine, frames, std::move(action));
}

RoutineHandle DoAfterSeconds(Component& self, float seconds, Action<> action) {
    return StartDelayed(self, DoAfterSecondsCoroutine, seconds, std::move(action));
}

RoutineHandle DoAfterSecondsOnEndOfFrame(Component& self, float seconds, Action<> action) {
    return StartDelayed(self, DoAfterSecondsOnEndOfFrameCoroutine, seconds, std::move(action));
}

RoutineHandle DoAfterSecondsOnFixedUpdate(Component& self, float seconds, Action<> action) {
    return StartDelayed(self, DoAfterSecondsOnFixedUpdateCoroutine, seconds, std::move(action));
}

RoutineHandle DoAfterSecondsRealtime(Component& self, float seconds, Action<> action) {
    return StartDelayed(self, DoAfterSecondsRealtimeCoroutine, seconds, std::move(action));
}

RoutineHandle DoRepeatedly(Component& self, float interval, bool immediate, int times, Action<int> action) {
    // Zero times must be stopped here: with immediate set, the routine calls the action once
    // before it looks at the count.
    if (times == 0 || interval <= 0 || !action) {
        return {};
    }
    return self.StartRoutine(DoRepeatedlyCoroutine(interval, immediate, times, std::move(action)));
}

RoutineHandle DoRepeatedly(Component& self, float interval, bool immediate, Action<int> action) {
    return DoRepeatedly(self, interval, immediate, Endlessly, std::move(action));
}

RoutineHandle DoRepeatedly(Component& self, float interval, Action<int> action) {
    return DoRepeatedly(self, interval, true, std::move(action));
}

RoutineHandle DoOnEveryUpdate(Component& self, Action<float> update) {
    return update ? self.StartRoutine(DoOnEveryUpdateCoroutine(std::move(update))) : RoutineHandle();
}

RoutineHandle DoOnEveryUpdate(Component& self, float seconds, Action<float> update, Action<> finish) {
    // Without updates only finish is left. At 0 seconds DoAfterSeconds calls it at once; with a
    // length of 2 and no update it still waits the 2 seconds.
    if (seconds <= 0 || !update) {
        return DoAfterSeconds(self, seconds, std::move(finish));
    }
    return self.StartRoutine(DoOnEveryUpdateCoroutine(seconds, std::move(update), std::move(finish)));
}

RoutineHandle DoOnEveryEndOfFrame(Component& self, Action<float> update) {
    return update ? self.StartRoutine(DoOnEveryEndOfFrameCoroutine(std::move(update))) : RoutineHandle();
}

RoutineHandle DoOnEveryEndOfFrame(Component& self, float seconds, Action<float> update, Action<> finish) {
    // The same split as in DoOnEveryUpdate, but a finish that has to wait still comes at the end
    // of a frame.
    if (seconds <= 0 || !update) {
        return DoAfterSecondsOnEndOfFrame(self, seconds, std::move(finish));
    }
    return self.StartRoutine(DoOnEveryEndOfFrameCoroutine(seconds, std::move(update), std::move(finish)));
}

RoutineHandle DoOnEveryFixedUpdate(Component& self, Action<float> update) {
    return update ? self.StartRoutine(DoOnEveryFixedUpdateCoroutine(std::move(update))) : RoutineHandle();
}

RoutineHandle DoOnEveryFixedUpdate(Component& self, float seconds, Action<float> update, Action<> finish) {
    if (seconds <= 0 || !update) {
        return DoAfterSecondsOnFixedUpdate(self, seconds, std::move(finish));
    }
    return self.StartRoutine(DoOnEveryFixedUpdateCoroutine(seconds, std::move(update), std::move(finish)));
}

RoutineHandle DoRepeatedlyOnUpdateInSeconds(Component& self, float seconds, Action<int, float> update,
                                            Action<int> finish) {
    // Without update the cycles shrink to a repeated call, and finish still gets 1, 2, 3. A length
    // of zero or less starts nothing, because DoRepeatedly refuses such an interval.
    if (seconds <= 0 || !update) {
        return DoRepeatedly(self, seconds, false, std::move(finish));
    }
    return self.StartRoutine(DoRepeatedlyOnUpdateInSecondsCoroutine(seconds, std::move(update), std::move(finish)));
}

RoutineHandle DoAfterFlagActivated(Component& self, Flag flag, Action<> activated) {
    if (!flag || !activated) {
        return {};
    }
    // A flag that is already up is answered inside this call, so the callback can run before the
    // caller has stored the handle.
    if (flag()) {
        activated();
        return {};
    }
    return self.StartRoutine(DoAfterFlagActivatedCoroutine(std::move(flag), std::move(activated)));
}

RoutineHandle DoAfterFlagActivated(Component& self, Flag flag, Action<bool> activated, float timeout) {
    if (!flag || !activated) {
        return {};
    }
    // The timeout plays no part yet: a raised flag gives true even with a timeout of 0.
    if (flag()) {
        activated(true);
        return {};
    }
    return self.StartRoutine(DoAfterFlagActivatedCoroutine(std::move(flag), std::move(activated), timeout));
}

Routine DoOnNextFrameCoroutine(Action<> action) {
    return After(NextFrame(), std::move(action));
}

Routine DoOnEndOfFrameCoroutine(Action<> action) {
    return After(EndOfFrame(), std::move(action));
}

Routine DoOnNextFixedUpdateCoroutine(Action<> action) {
    return After(NextFixedUpdate(), std::move(action));
}

Routine DoAfterFramesCoroutine(int frames, Action<> action) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await NextFrame();
    }
    action();
}

Routine DoAfterSecondsCoroutine(float seconds, Action<> action) {
    return After(Seconds(seconds), std::move(action));
}

Routine DoAfterSecondsOnEndOfFrameCoroutine(float seconds, Action<> action) {
    // The order matters. The timed wait goes first and the second routine then holds the action
    // back until an end of frame; the other way round, the action would run wherever the timed
    // wait resumes.
    co_await Seconds(seconds);
    co_await DoOnEndOfFrameCoroutine(std::move(action));
}

Routine DoAfterSecondsOnFixedUpdateCoroutine(float seconds, Action<> action) {
    co_await Seconds(seconds);
    co_await DoOnNextFixedUpdateCoroutine(std::move(action));
}

Routine DoAfterSecondsRealtimeCoroutine(float seconds, Action<> action) {
    return After(RealSeconds(seconds), std::move(action));
}

Routine DoRepeatedlyCoroutine(float interval, bool immediate, int times, Action<int> action) {
    // With an interval of 2 and times at 3, the calls come at about 0, 2 and 4 seconds when
    // immediate, else at 2, 4 and 6.
    int count = 0;
    if (immediate) {
        action(++count);
    }
    while (times < 0 || count < times) {
        co_await Seconds(interval);
        action(++count);
    }
}

Routine DoOnEveryUpdateCoroutine(Action<float> update) {
    return DoOnEveryUpdateCoroutine(Forever, std::move(update), {});
}

Routine DoOnEveryUpdateCoroutine(float seconds, Action<float> update, Action<> finish) {
    return Every(NextFrame(), seconds, std::move(update), std::move(finish));
}

Routine DoOnEveryEndOfFrameCoroutine(Action<float> update) {
    return DoOnEveryEndOfFrameCoroutine(Forever, std::move(update), {});
}

Routine DoOnEveryEndOfFrameCoroutine(float seconds, Action<float> update, Action<> finish) {
    return Every(EndOfFrame(), seconds, std::move(update), std::move(finish));
}

Routine DoOnEveryFixedUpdateCoroutine(Action<float> update) {
    return DoOnEveryFixedUpdateCoroutine(Forever, std::move(update), {});
}

Routine DoOnEveryFixedUpdateCoroutine(float seconds, Action<float> update, Action<> finish) {
    return Every(NextFixedUpdate(), seconds, std::move(update), std::move(finish));
}

Routine DoRepeatedlyOnUpdateInSecondsCoroutine(float seconds, Action<int, float> update, Action<int> finish) {
    int cycles = 0;
    double start = Time::Now();
    while (true) {
        // The next cycle starts at this frame, not at the exact limit. With a length of 1 and
        // frames of 0.4, the fourth pass is at 1.2: finish gets 1, then update gets 1 and 0. One
        // frame counts at most one cycle, however long it was.
        if (SecondsSince(start) > seconds) {
            ++cycles;
            start = Time::Now();
            if (finish) {
                finish(cycles);
            }
        }
        update(cycles, SecondsSince(start));
        co_await NextFrame();
    }
}

Routine DoAfterFlagActivatedCoroutine(Flag flag, Action<> activated) {
    return After(Until(std::move(flag)), std::move(activated));
}

Routine DoAfterFlagActivatedCoroutine(Flag flag, Action<bool> activated, float timeout) {
    const double start = Time::Now();
    // The flag is asked before the clock, so one that comes up in the step where the time runs out
    // still gives true. With a timeout of 1 and frames of 0.4, it is asked at 0, 0.4, 0.8 and 1.2
    // before false is reported.
    while (!flag()) {
        if (SecondsSince(start) > timeout) {
            activated(false);
            co_return;
        }
        co_await NextFrame();
    }
    activated(true);
}

}  // namespace Cordial::RoverAvizuv
