/*
 * Sets up one run of the game, drives its ticks and takes it down again. The constructor publishes
 * itself as current before it makes the Scene and the scheduler, because Get goes through Current.
 * Systems register steps with On; Tick moves the clocks and then runs the steps phase by phase,
 * with Run guarding each one. The functions of Time read the timing that Tick fills in.
 */
#include "engine/scene/Runtime.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "platform/Host.h"
#include "platform/Log.h"

namespace Cordial {
namespace {

constinit Runtime* current = nullptr;
constexpr double ExactTickSeconds = 1.0 / Time::TicksPerSecond;

bool NeedsGameTime(Phase phase) {
    return phase == Phase::FixedUpdate || phase == Phase::Physics || phase == Phase::FixedRoutines;
}

}  // namespace

Runtime::Runtime(Platform::Host& host) : host(host) {
    if (current) {
        throw std::logic_error("a runtime is already running");
    }
    current = this;
    On(Phase::Input, [&host] { host.input.BeginTick(); });
    On(Phase::Services, [&host] {
        for (const auto& job : host.mainQueue.TakeDue(ExactTickSeconds)) {
            Guarded(nullptr, job);
        }
    });
    Get<Scene>();
    Get<RoutineScheduler>();
}

Runtime::~Runtime() {
    isQuitting = true;
    Get<Scene>().Shutdown();
    Get<RoutineScheduler>().Clear();
    host.mainQueue.Clear();
    // An entry is moved out and its slot emptied before the singleton dies at the end of the loop
    // body. Its destructor can thus still reach singletons made earlier, while Find for its own
    // type gives null.
    while (!singletons.empty()) {
        const auto [slot, singleton] = std::move(singletons.back());
        singletons.pop_back();
        slots[slot] = nullptr;
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) {
        throw std::logic_error("no runtime is running");
    }
    return *current;
}

void Runtime::On(Phase phase, Action<> step) {
    steps[static_cast<size_t>(phase)].push_back(std::make_unique<Action<>>(std::move(step)));
}

void Runtime::Tick(bool draw) {
    ++timing.tick;
    // Worked out at the start, so a scale set during a tick counts from the next one. At scale 0
    // the delta is 0, which makes the loop below skip the phases of NeedsGameTime.
    timing.delta = Time::TickSeconds * timing.scale;
    timing.now += ExactTickSeconds * timing.scale;
    host.clock->OnTick(FromSeconds(ExactTickSeconds));
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto phase = static_cast<Phase>(i);
        if ((draw || phase != Phase::Draw) && (timing.delta > 0 || !NeedsGameTime(phase))) {
            Run(phase);
        }
    }
    host.files->Commit();  // What a tick saves reaches the disk as one, in the background.
}

void Runtime::Run(Phase phase) {
    // By index, because a step may bring a new system to life.
    const auto& phaseSteps = steps[static_cast<size_t>(phase)];
    // The size is read anew, so a step added to this phase while it runs still gets its turn in
    // this tick.
    for (size_t done = 0; done < phaseSteps.size();) {
        Guarded(nullptr, *phaseSteps[done++]);
    }
}

void Runtime::Post(Action<> job) {
    host.mainQueue.Post(std::move(job));
}

void Runtime::SetSuspended(bool suspended) {
    isSuspended = suspended;
    if (suspended) {
        host.input.Cancel();
    }
    Get<Scene>().ForEachActiveComponent([suspended](Component& component) { component.OnPause(suspended); });
    if (suspended) {
        host.files->Flush();  // A suspended game may be ended without a word.
    }
}

void Runtime::Fail(const std::string& reason) {
    if (!failure) {
        Log::Error("{}", reason);
        failure = reason;
    }
    Quit();
}

size_t Runtime::NextSlot() {
    static size_t count = 0;
    return count++;
}

void* Runtime::AddSingleton(size_t slot, std::shared_ptr<void> singleton) {
    // Slot numbers belong to types and outlast a run, so the first singleton of a run may have
    // slot 5: the list then grows to six, with null in the gaps.
    slots.resize(std::max(slots.size(), slot + 1));
    slots[slot] = singleton.get();
    singletons.emplace_back(slot, std::move(singleton));
    return slots[slot];
}

namespace Time {

std::int64_t Tick() {
    return Runtime::Current().timing.tick;
}
float Delta() {
    return Runtime::Current().timing.delta;
}
double Now() {
    return Runtime::Current().timing.now;
}
double RealNow() {
    // Counts ticks instead of summing fractions, so neither the scale nor accumulated rounding
    // touches it.
    return static_cast<double>(Tick()) * ExactTickSeconds;
}
float Scale() {
    return Runtime::Current().timing.scale;
}
void SetScale(float scale) {
    Runtime::Current().timing.scale = scale > 0 ? scale : 0;
}

}  // namespace Time
}  // namespace Cordial
