/*
 * Keeps the started routines in a list and steps those whose wait is over. Each phase makes a pass
 * that asks IsDue about the entries. Step runs the coroutine, then either records when it may go
 * on or ends it and steps the routines that await it. An answered reply does not need a pass and
 * comes in through Resume. Finished entries are marked with `isOver` and taken off when the next
 * pass starts, so that indexes hold while routines run.
 */
#include "engine/routines/RoutineScheduler.h"

namespace Cordial {

struct RunningRoutine : std::enable_shared_from_this<RunningRoutine> {
    RunningRoutine(Routine routine, const Object& owner) : routine(std::move(routine)), owner(owner) {}

    Routine routine;
    Ref<const Object> owner;
    std::int64_t steppedInTick = 0;
    // Keeps a routine from a second step in one end-of-frame or fixed pass, for which IsDue does
    // not look at the tick.
    std::int64_t steppedInPass = 0;
    double dueAt = 0;
    bool isStepping = false;
    bool isOver = false;
};

namespace {

/// Keeps a wait of a whole number of ticks from taking one more.
constexpr double RoundingSlack = 1e-5;

bool IsDue(const RunningRoutine& running, Phase phase) {
    const Wait& wait = running.routine.Waiting();
    if (phase != Phase::Routines) {
        return wait.kind == (phase == Phase::EndOfFrame ? Wait::Kind::EndOfFrame : Wait::Kind::FixedUpdate);
    }
    // A routine that began its wait in this tick goes on in a later one, even after `Seconds(0)`
    // or with a condition that already holds.
    if (running.steppedInTick == Time::Tick()) {
        return false;
    }
    switch (wait.kind) {
    case Wait::Kind::NextFrame: return true;
    // With the clock at 0.9999999999999999 and a wait due at 1.0, the slack makes it due now
    // instead of a tick later.
    case Wait::Kind::Seconds: return Time::Now() + RoundingSlack >= running.dueAt;
    case Wait::Kind::RealSeconds: return Time::RealNow() + RoundingSlack >= running.dueAt;
    case Wait::Kind::Until: return wait.condition();
    case Wait::Kind::Routine: return !RoutineHandle(wait.routine).IsRunning();
    case Wait::Kind::Reply: return wait.reply->isAnswered;  // Answered while its routine was stepping.
    default: return false;
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) {
        routine->isOver = true;
        // A frame must not be destroyed while its own code runs; whoever set `isStepping` drops it
        // afterwards.
        if (!routine->isStepping) {
            routine->routine = {};
        }
    }
}

RoutineScheduler::RoutineScheduler() {
    for (const Phase phase : {Phase::FixedRoutines, Phase::Routines, Phase::EndOfFrame}) {
        Runtime::Current().On(phase, [this, phase] { Run(phase); });
    }
}

RoutineHandle RoutineScheduler::Add(const Object& owner, Routine routine) {
    return RoutineHandle(routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine), owner)));
}

void RoutineScheduler::Begin(const RoutineHandle& handle) {
    Step(*handle.running.lock());
}

void RoutineScheduler::Clear() {
    // The member is already empty when the routines are destroyed, so a destructor in a frame that
    // calls back here does not meet a list in the middle of being cleared.
    std::exchange(routines, {}).clear();
}

bool RoutineScheduler::IsStepping(const RoutineHandle& handle) const {
    // An expired handle locks to null, which would equal `stepping` when nothing runs.
    return stepping && handle.running.lock().get() == stepping;
}

void RoutineScheduler::Run(Phase phase) {
    std::erase_if(routines, [](const auto& running) { return running->isOver; });
    ++passes;
    // The count is taken once, so routines started during the pass are left for a later one.
    // Indexes stay valid when the list grows, as iterators might not.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (running.isOver || running.steppedInPass == passes) {
            continue;
        }
        bool isDue = false;
        running.isStepping = true;  // A condition may stop the routine that it belongs to.
        if (!Guarded(running.owner, [&] { isDue = IsDue(running, phase); })) {
            running.isOver = true;
        }
        running.isStepping = false;
        if (running.isOver) {
            running.routine = {};
        } else if (isDue) {
            Step(running);
        }
    }
}

void RoutineScheduler::Resume(const std::weak_ptr<RunningRoutine>& waiting) {
    // Once the routine is gone, so may be the scheduler.
    if (const auto running = waiting.lock(); running && !running->isOver && !running->isStepping) {
        Step(*running);
    }
}

void RoutineScheduler::Step(RunningRoutine& running) {
    bool goesOn = false;
    running.isStepping = true;
    const RunningRoutine* const outer = std::exchange(stepping, &running);
    // An error in the step leaves `goesOn` false, which ends the routine. `isOver` goes in by
    // reference, so a stop from inside is seen during the step.
    Guarded(running.owner, [&] { goesOn = running.routine.Step(running.isOver); });
    stepping = outer;
    running.isStepping = false;

    if (goesOn && !running.isOver) {
        const Wait& wait = running.routine.Waiting();
        running.steppedInTick = Time::Tick();
        running.steppedInPass = passes;
        // At 2.0, `Seconds(0.5)` is due at 2.5. Waits without a duration add 0, and IsDue does not
        // read the result for them.
        running.dueAt = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds;
        if (wait.reply) {
            wait.reply->resume = [this, waiting = running.weak_from_this()] { Resume(waiting); };
        }
        return;
    }
    // A routine that ended by itself or through an error steps its waiters here. Those of a
    // stopped one are found due by IsDue in a later pass.
    const bool wasStopped = std::exchange(running.isOver, true);
    // Its locals are gone before any waiter goes on.
    running.routine = {};
    for (size_t i = 0, count = wasStopped ? 0 : routines.size(); i < count; ++i) {
        RunningRoutine& other = *routines[i];
        if (!other.isStepping && other.routine.Waiting().routine.lock().get() == &running) {
            Step(other);
        }
    }
}

}  // namespace Cordial
