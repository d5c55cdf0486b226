#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Cordial {

namespace Platform {
class Host;
}

/// The steps of a tick, in order.
enum class Phase {
    Input,
    Services,  ///< Posted work, and the answers of outside services.
    Start,
    FixedUpdate,  ///< This and the next two are skipped while the time scale is 0.
    Physics,
    FixedRoutines,
    Pointer,  ///< After physics, so that a release sees the contacts of its own tick.
    Update,
    Routines,
    Tweens,
    Animators,
    LateUpdate,
    Cables,
    Particles,
    Layout,
    Visibility,
    Audio,
    Draw,  ///< Only in a tick that is drawn, so nothing that the game reads may change here.
    EndOfFrame,
    Destruction,
    Count
};

/// One run of the game: it owns every system and singleton, and drives the tick. There is one at a time.
class Runtime {
public:
    explicit Runtime(Platform::Host& host);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Platform::Host& Host() { return Current().host; }

    /// This run's one T, made on first use. Singletons go after the scene, in reverse order of creation.
    template <class T>
    static T& Get() {
        void* found = Current().FindSingleton(SlotOf<T>());
        return *static_cast<T*>(found ? found : Current().AddSingleton(SlotOf<T>(), std::make_shared<T>()));
    }

    /// This run's one T, if anything has asked for it yet.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Current().FindSingleton(SlotOf<T>()));
    }

    /// Adds a system's step to every tick from now on.
    void On(Phase phase, Action<> step);
    void Tick(bool draw = false);

    /// Runs a job on the main thread on a later tick.
    void Post(Action<> job);

    /// Tells the components that the app went to the background, or came back.
    void SetSuspended(bool suspended);
    bool IsSuspended() const { return isSuspended; }

    /// Asks whoever drives the ticks to stop.
    void Quit() { isQuitting = true; }
    bool IsQuitting() const { return isQuitting; }
    /// Logs why the game cannot go on, and quits.
    void Fail(const std::string& reason);
    const std::optional<std::string>& Failure() const { return failure; }

    /// What the functions of Time read.
    struct Timing {
        std::int64_t tick = 0;
        double now = 0;
        float delta = Time::TickSeconds;
        float scale = 1;
    } timing;

private:
    template <class T>
    static size_t SlotOf() {
        static const size_t Slot = NextSlot();
        return Slot;
    }
    static size_t NextSlot();
    void* FindSingleton(size_t slot) const { return slot < slots.size() ? slots[slot] : nullptr; }
    void* AddSingleton(size_t slot, std::shared_ptr<void> singleton);
    void Run(Phase phase);

    Platform::Host& host;
    std::vector<void*> slots;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> singletons;
    std::array<std::vector<std::unique_ptr<Action<>>>, static_cast<size_t>(Phase::Count)> steps;
    std::optional<std::string> failure;
    bool isSuspended = false;
    bool isQuitting = false;
};

}  // namespace Cordial
