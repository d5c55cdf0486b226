#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Runtime.h"

#include <vector>

namespace Cordial {

/// Steps every started routine when its wait is over, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineScheduler();

    RoutineHandle Add(const Object& owner, Routine routine);
    /// Runs the first step.
    void Begin(const RoutineHandle& handle);
    void Clear();
    /// Whether its step runs now; of a routine that starts another, only the one started.
    bool IsStepping(const RoutineHandle& handle) const;

private:
    void Run(Phase phase);
    void Step(RunningRoutine& running);
    /// Goes on with a routine whose reply has come.
    void Resume(const std::weak_ptr<RunningRoutine>& waiting);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    const RunningRoutine* stepping = nullptr;
    std::int64_t passes = 0;
};

}  // namespace Cordial
