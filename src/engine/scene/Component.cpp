/*
 * Turns changes of a component's enabled flag, of its object's activity and of its life into hook
 * calls, and ends its routines to match. SetEnabled and End set a flag and call Refresh, which
 * compares the wanted state with `isRunning`. Flags are set before the hooks are called, so a hook
 * may change the state again and re-enter Refresh. A registry maps names to component types.
 */
#include "engine/scene/Component.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

#include <map>

namespace Cordial {
namespace {

auto& Registry() {
    // Made on first use, because registrations run while the statics of several source files are
    // initialized, in no fixed order between files.
    static std::map<std::string, const ComponentType*, std::less<>> registry;
    return registry;
}

}  // namespace

std::string Component::Path() const {
    return fmt::format("{} ({})", owner ? owner->Path() : "", Object::Path());
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Refresh();
}

void Component::Destroy() {
    Scene::Current().DestroyLater(*this);
}

void Component::DestroyNow() {
    if (!isEnding) {
        End();
        Retire();
        owner->Detach(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The enabled flag does not count: a disabled component on an active object may start a
    // routine.
    if (isEnding || !owner->IsActiveInHierarchy()) {
        Log::Debug("{}: a routine is not started on an inactive object", Path());
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    auto& scheduler = Runtime::Get<RoutineScheduler>();
    // Listed before its first step, which may stop all of this component's routines.
    const RoutineHandle handle = routines.emplace_back(scheduler.Add(*this, std::move(routine)));
    scheduler.Begin(handle);
    return handle;
}

void Component::StopAllRoutines() {
    // The list is emptied first, because stopping can destroy frames, and destructors in them may
    // come back here.
    for (const RoutineHandle& handle : std::exchange(routines, {})) {
        handle.Stop();
    }
}

void Component::StopOtherRoutines() {
    const auto& scheduler = Runtime::Get<RoutineScheduler>();
    for (const RoutineHandle& handle : std::exchange(routines, {})) {
        if (scheduler.IsStepping(handle)) {
            routines.push_back(handle);
        } else {
            handle.Stop();
        }
    }
}

void Component::Refresh() {
    // Asked again after Awake, which may deactivate the object or destroy the component.
    const auto isPresent = [this] { return !isEnding && owner->IsActiveInHierarchy(); };
    if (isPresent() && !isAwake) {
        isAwake = true;
        Guarded(this, [this] { Awake(); });
    }
    const bool shouldRun = isPresent() && isEnabled;
    if (shouldRun != isRunning) {
        isRunning = shouldRun;
        Guarded(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
        // If OnEnable disables the component, the nested Refresh has cleared `isRunning` by now,
        // and it is not queued for its Start.
        if (!isRunning) {
            StopAllRoutines();
        } else if (!isStarted) {
            Scene::Current().StartLater(*this);
        }
    } else if (!isPresent()) {
        // Reached when the object of a disabled component goes inactive: `isRunning` was false
        // already, but routines may have been started since.
        StopAllRoutines();
    }
}

void Component::End() {
    if (std::exchange(isEnding, true)) {
        return;
    }
    // With `isEnding` set the component no longer counts as present, so this calls OnDisable if it
    // was running and stops its routines.
    Refresh();
    if (isAwake) {
        Guarded(this, [this] { OnDestroy(); });
    }
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool ComponentType::Register(const ComponentType& type, std::string name) {
    if (name.empty()) {
        name = type.Name();
    }
    if (!Registry().emplace(name, &type).second) {
        throw std::logic_error("two components are registered as " + name);
    }
    return true;
}

}  // namespace Cordial
