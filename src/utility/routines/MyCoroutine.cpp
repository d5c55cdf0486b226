/*
 * Wraps a routine in shared state, so that copies see the same progress, callbacks and done flag.
 * A wrapped routine advances either by Step or by conversion to a Routine, which takes the logic
 * over; both mark it done before the callbacks run. A parallel group is itself such a routine,
 * driving a member list that it shares with the group object.
 */
#include "utility/routines/MyCoroutine.h"

#include <algorithm>

namespace Cordial::QuarryUtilities {
namespace {

Routine AdvanceAll(std::shared_ptr<std::vector<MyCoroutine>> members) {
    while (true) {
        // Steps a copy of the list, since a step may Join a member and so reallocate the original.
        // The test below reads the live list, so a newcomer keeps the group going.
        for (const MyCoroutine& member : std::vector(*members)) {
            if (!member.IsDone()) {
                member.Step();
            }
        }
        if (std::ranges::all_of(*members, &MyCoroutine::IsDone)) {
            co_return;
        }
        co_await members->front().Waiting();
    }
}

}  // namespace

struct MyCoroutine::State {
    Routine logic;
    std::vector<Action<>> onCompleted;
    bool isDone = false;
};

MyCoroutine::MyCoroutine(Routine logic) : state(std::make_shared<State>(State{std::move(logic)})) {}

MyCoroutine MyCoroutine::OnCompleted(Action<> callback) const {
    if (callback) {
        state->onCompleted.push_back(std::move(callback));
    }
    return *this;
}

void MyCoroutine::CallCompletedSelf() const {
    // The list is emptied before the first call, so each callback runs once, and one added
    // meanwhile waits for a later call.
    for (const Action<>& callback : std::exchange(state->onCompleted, {})) {
        callback();
    }
}

bool MyCoroutine::IsDone() const {
    return state->isDone;
}

void MyCoroutine::SetIsDone(bool value) const {
    state->isDone = value;
}

bool MyCoroutine::Step() const {
    state->isDone = !state->logic.Step();
    if (state->isDone) {
        CallCompletedSelf();
    }
    return !state->isDone;
}

const Wait& MyCoroutine::Waiting() const {
    return state->logic.Waiting();
}

void MyCoroutine::Reset() const {
    throw std::logic_error("resetting a routine is not supported");
}

MyCoroutine::operator Routine() const {
    return Run(*this);
}

// `self` is held by value to keep the state alive while this runs. The logic is moved out, so a
// MyCoroutine can be run this way only once. Stopping it early skips the last two lines.
Routine MyCoroutine::Run(MyCoroutine self) {
    co_await std::move(self.state->logic);
    self.state->isDone = true;
    self.CallCompletedSelf();
}

// `whole` is built from `logics`, which must therefore be declared first.
PalallelCoroutine::PalallelCoroutine(MyCoroutine first)
    : logics(std::make_shared<std::vector<MyCoroutine>>(1, first)), whole(AdvanceAll(logics)) {}

PalallelCoroutine PalallelCoroutine::OnCompleted(Action<> callback) const {
    whole.OnCompleted(std::move(callback));
    return *this;
}

bool PalallelCoroutine::IsDone() const {
    return std::ranges::all_of(*logics, &MyCoroutine::IsDone);
}

Routine SequenceCoroutine::Update() {
    co_await NextFrame();
}

}  // namespace Cordial::QuarryUtilities
