#pragma once

#include "framework/core/SingletonMonoBehaviour.h"

#include <atomic>
#include <mutex>

namespace Cordial::RoverAvizuv {

/// Takes actions from any thread and runs them on the main one. Only the main thread may ask for the Instance.
class MainThreadActionContainer : public SingletonMonoBehaviour<MainThreadActionContainer> {
public:
    /// The queue of one phase of the tick.
    class ActionContainer {
    public:
        explicit ActionContainer(Component& behaviour) : behaviour(behaviour) {}

        void Add(Action<> action);
        void Add(Routine routine);
        /// Runs what is queued. What is added meanwhile waits for the next call.
        void Invoke();

    private:
        Component& behaviour;
        std::atomic<bool> hasActions = false;
        std::mutex mutex;
        std::vector<Action<>> actions;
    };

    /// False on every thread until a container has woken.
    static bool IsInMainThread();

    // The work is an action or a routine.
    template <class Work>
    void AddActionOnUpdate(Work work, bool invokesIfInMainThread = false) {
        Add(ActionContainerOnUpdate, std::move(work), invokesIfInMainThread);
    }
    template <class Work>
    void AddActionOnLateUpdate(Work work, bool invokesIfInMainThread = false) {
        Add(ActionContainerOnLateUpdate, std::move(work), invokesIfInMainThread);
    }
    template <class Work>
    void AddActionOnFixedUpdate(Work work, bool invokesIfInMainThread = false) {
        Add(ActionContainerOnFixedUpdate, std::move(work), invokesIfInMainThread);
    }

    void Update() override { ActionContainerOnUpdate.Invoke(); }
    void LateUpdate() override { ActionContainerOnLateUpdate.Invoke(); }
    void FixedUpdate() override { ActionContainerOnFixedUpdate.Invoke(); }

    ActionContainer ActionContainerOnUpdate{*this};
    ActionContainer ActionContainerOnLateUpdate{*this};
    ActionContainer ActionContainerOnFixedUpdate{*this};

protected:
    void AwakeValidly() override;

private:
    static void Add(ActionContainer& queue, Action<> action, bool invokesIfInMainThread);
    void Add(ActionContainer& queue, Routine routine, bool invokesIfInMainThread);
};

}  // namespace Cordial::RoverAvizuv
