#pragma once

#include "engine/scene/Component.h"

// Timing helpers. Each starts one routine on `self` and returns it; the handle is empty when the action ran at once
// (a wait of zero or less, a flag that is already up) or there was nothing to do. Seconds are game time.

namespace Cordial::RoverAvizuv {

using Flag = std::function<bool()>;

RoutineHandle DoOnNextFrame(Component& self, Action<> action);
RoutineHandle DoOnEndOfFrame(Component& self, Action<> action);
RoutineHandle DoOnNextFixedUpdate(Component& self, Action<> action);
RoutineHandle DoAfterFrames(Component& self, int frames, Action<> action);
RoutineHandle DoAfterSeconds(Component& self, float seconds, Action<> action);
RoutineHandle DoAfterSecondsOnEndOfFrame(Component& self, float seconds, Action<> action);
RoutineHandle DoAfterSecondsOnFixedUpdate(Component& self, float seconds, Action<> action);
RoutineHandle DoAfterSecondsRealtime(Component& self, float seconds, Action<> action);

/// The action gets the count of calls, from 1. A negative `times` goes on for ever.
RoutineHandle DoRepeatedly(Component& self, float interval, bool immediate, int times, Action<int> action);
RoutineHandle DoRepeatedly(Component& self, float interval, bool immediate, Action<int> action);
RoutineHandle DoRepeatedly(Component& self, float interval, Action<int> action);

// `update` gets the seconds since the start; `finish` comes in the first step after `seconds` have passed.
RoutineHandle DoOnEveryUpdate(Component& self, Action<float> update);
RoutineHandle DoOnEveryUpdate(Component& self, float seconds, Action<float> update, Action<> finish);
RoutineHandle DoOnEveryEndOfFrame(Component& self, Action<float> update);
RoutineHandle DoOnEveryEndOfFrame(Component& self, float seconds, Action<float> update, Action<> finish);
RoutineHandle DoOnEveryFixedUpdate(Component& self, Action<float> update);
RoutineHandle DoOnEveryFixedUpdate(Component& self, float seconds, Action<float> update, Action<> finish);

/// Endless cycles: `update` gets the finished cycles and the seconds into this one, and `finish` the finished cycles.
RoutineHandle DoRepeatedlyOnUpdateInSeconds(Component& self, float seconds, Action<int, float> update,
                                            Action<int> finish);

RoutineHandle DoAfterFlagActivated(Component& self, Flag flag, Action<> activated);
/// `activated` gets false when the time ran out.
RoutineHandle DoAfterFlagActivated(Component& self, Flag flag, Action<bool> activated, float timeout);

// The routines of the helpers above, not yet started. Only a `finish` may be empty.
Routine DoOnNextFrameCoroutine(Action<> action);
Routine DoOnEndOfFrameCoroutine(Action<> action);
Routine DoOnNextFixedUpdateCoroutine(Action<> action);
Routine DoAfterFramesCoroutine(int frames, Action<> action);
Routine DoAfterSecondsCoroutine(float seconds, Action<> action);
Routine DoAfterSecondsOnEndOfFrameCoroutine(float seconds, Action<> action);
Routine DoAfterSecondsOnFixedUpdateCoroutine(float seconds, Action<> action);
Routine DoAfterSecondsRealtimeCoroutine(float seconds, Action<> action);
Routine DoRepeatedlyCoroutine(float interval, bool immediate, int times, Action<int> action);
Routine DoOnEveryUpdateCoroutine(Action<float> update);
Routine DoOnEveryUpdateCoroutine(float seconds, Action<float> update, Action<> finish);
Routine DoOnEveryEndOfFrameCoroutine(Action<float> update);
Routine DoOnEveryEndOfFrameCoroutine(float seconds, Action<float> update, Action<> finish);
Routine DoOnEveryFixedUpdateCoroutine(Action<float> update);
Routine DoOnEveryFixedUpdateCoroutine(float seconds, Action<float> update, Action<> finish);
Routine DoRepeatedlyOnUpdateInSecondsCoroutine(float seconds, Action<int, float> update, Action<int> finish);
Routine DoAfterFlagActivatedCoroutine(Flag flag, Action<> activated);
Routine DoAfterFlagActivatedCoroutine(Flag flag, Action<bool> activated, float timeout);

}  // namespace Cordial::RoverAvizuv
