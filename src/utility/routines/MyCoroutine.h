#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

#include <queue>
#include <vector>

namespace Cordial::QuarryUtilities {

/// A routine with completion callbacks. Copies share it, so one can be kept to ask IsDone while another is started or
/// awaited. The callbacks run in its last step, and never when it was stopped.
class MyCoroutine {
public:
    explicit MyCoroutine(Routine logic);

    MyCoroutine OnCompleted(Action<> callback) const;
    /// Runs the callbacks now, and so not at the end.
    void CallCompletedSelf() const;
    bool IsDone() const;
    void SetIsDone(bool value) const;

    /// False once it has ended.
    bool Step() const;
    const Wait& Waiting() const;
    /// A routine cannot be wound back: this always throws.
    [[noreturn]] void Reset() const;

    operator Routine() const;

private:
    struct State;

    static Routine Run(MyCoroutine self);

    std::shared_ptr<State> state;
};

/// Advances its members side by side, at the pace that the first one asks for, until all are done.
class PalallelCoroutine {
public:
    explicit PalallelCoroutine(MyCoroutine first);

    void Join(MyCoroutine member) const { logics->push_back(std::move(member)); }
    PalallelCoroutine OnCompleted(Action<> callback) const;
    bool IsDone() const;
    [[noreturn]] void Reset() const { logics->front().Reset(); }

    operator Routine() const { return whole; }

private:
    std::shared_ptr<std::vector<MyCoroutine>> logics;
    MyCoroutine whole;
};

/// Holds the place of a sequence of parallel routines; it takes members and plays none of them.
class SequenceCoroutine {
public:
    void Append(const MyCoroutine& /*member*/) {}
    void Join(const MyCoroutine& /*member*/) {}
    static Routine Update();

    bool IsDone = false;

private:
    std::queue<PalallelCoroutine> logicQueue;
};

}  // namespace Cordial::QuarryUtilities
