#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace Cordial {

struct RunningRoutine;

/// What a reply's callback shares with the routine that awaits it.
struct Replying {
    bool isAnswered = false;
    std::function<void()> resume;  ///< Set by the scheduler while a routine waits for the answer.
};

/// What a routine waits for before its next step. Made by the functions below, and awaited.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Until, EndOfFrame, FixedUpdate, Routine, Reply };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
    std::weak_ptr<RunningRoutine> routine;
    std::shared_ptr<Replying> reply;
};

inline Wait NextFrame() {
    return {};
}
/// Game time, and at least one tick.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Tested once a tick, from the next tick on.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0, std::move(condition)};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait NextFixedUpdate() {
    return {Wait::Kind::FixedUpdate};
}

/// A routine that was started on a component. Awaiting it goes on in the step in which it ends, or in the next routine
/// phase when it was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// It takes no further step. A routine may stop itself, and then runs on to its next wait.
    void Stop() const;

private:
    friend class Routine;
    friend class RoutineScheduler;

    std::weak_ptr<RunningRoutine> running;
};

template <class... Args>
    requires(std::default_initializable<std::decay_t<Args>> && ...)
class Reply;

/// A sequence that takes time, written as a coroutine. Nothing runs until a component starts it or another routine
/// awaits it; an awaited routine costs no tick of its own. Take parameters by value, and never make a capturing lambda
/// a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs up to the next wait. False once it has ended; an error in it, or in a routine that it awaits, is rethrown.
    bool Step();
    /// What the last step asked for.
    const Wait& Waiting() const;
    bool IsDone() const { return !frame || frame.done(); }

private:
    friend class RoutineScheduler;

    struct Suspend : std::suspend_always {
        bool await_ready() const noexcept { return isReady; }
        bool isReady = false;
    };

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}
    bool Step(const bool& isStopped);

    std::coroutine_handle<promise_type> frame;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Suspend await_transform(Wait next);
    Suspend await_transform(Routine awaited);
    Suspend await_transform(const RoutineHandle& awaited);
    template <class... Args>
    auto await_transform(const Reply<Args...>& awaited);

    Wait wait;
    Routine child;
    std::exception_ptr error;
};

/// A callback for a routine to await, which turns a service that answers through a callback into a step of the routine.
/// Hand `Callback()` to the service and await the reply: the routine goes on inside the callback's call, in whatever
/// phase that comes, or at once when the call has come already; `co_await` gives what the call was given.
template <class... Args>
    requires(std::default_initializable<std::decay_t<Args>> && ...)
class Reply {
public:
    Reply() = default;
    /// Hands the callback to `ask` at once.
    template <std::invocable<std::function<void(Args...)>> Ask>
    explicit Reply(Ask&& ask) {
        std::forward<Ask>(ask)(Callback());
    }

    /// Only its first call counts. It may outlive the routine.
    std::function<void(Args...)> Callback() const {
        return [state = state](Args... args) {
            if (std::exchange(state->isAnswered, true)) {
                return;
            }
            state->values = {std::forward<Args>(args)...};
            if (const std::function<void()> resume = std::exchange(state->resume, nullptr)) {
                resume();
            }
        };
    }

private:
    friend struct Routine::promise_type;

    struct State : Replying {
        std::tuple<std::decay_t<Args>...> values;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

template <class... Args>
auto Routine::promise_type::await_transform(const Reply<Args...>& awaited) {
    using State = typename Reply<Args...>::State;
    struct Replied : Suspend {
        std::shared_ptr<State> state;

        /// One value as it is, several as a tuple.
        auto await_resume() const {
            if constexpr (sizeof...(Args) == 1) {
                return std::get<0>(std::move(state->values));
            } else if constexpr (sizeof...(Args) > 1) {
                return std::move(state->values);
            }
        }
    };
    wait = {.kind = Wait::Kind::Reply, .reply = awaited.state};
    return Replied{{.isReady = awaited.state->isAnswered}, awaited.state};
}

}  // namespace Cordial
