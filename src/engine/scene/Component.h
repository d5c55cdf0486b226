#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Cordial {

class Collider;
class Fields;
struct Collision;

/// A behaviour or a property of a scene object. Name it to the loader with REGISTER_COMPONENT in its source file.
class Component : public Object {
public:
    /// Lists the authored fields, for loading and cloning. An override calls its base first.
    virtual void Describe(Fields& /*fields*/) {}

    /// Once its template or its original has filled its fields in, active or not, and before anything wakes.
    virtual void OnBuilt() {}
    /// Once, when its object is first active, with every field and reference of its template filled in.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the first tick in which it is active and enabled, before any update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an Awake.
    virtual void OnDestroy() {}
    /// Its object, or an object above it, got another parent.
    virtual void OnParentChanged() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    SceneObject& Owner() const { return *owner; }
    const ComponentType& Type() const { return *type; }
    std::string Path() const override;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Between an OnEnable and the next OnDisable.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Removes this component at the end of the tick; its object stays.
    void Destroy();
    void DestroyNow();

    /// Runs the first step at once. The routine ends when this component is disabled, deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// All but the routine whose step calls it, which goes on.
    void StopOtherRoutines();

    template <class T>
    T* GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInParent() const {
        return owner->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::Active) const {
        return owner->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
        return owner->GetComponentsInChildren<T>(search);
    }

private:
    friend class ObjectBuilder;
    friend class Scene;
    friend class SceneObject;

    /// Calls the hooks that bring it in line with its own flag and its object's.
    void Refresh();
    void End();

    SceneObject* owner = nullptr;
    const ComponentType* type = nullptr;
    std::vector<RoutineHandle> routines;
    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isEnding = false;
};

/// How to make one class of component, and which hooks of a tick it needs to be visited for.
struct ComponentType {
    const std::type_info& info;
    std::unique_ptr<Component> (*create)();
    bool hasFixedUpdate;
    bool hasUpdate;
    bool hasLateUpdate;
    bool hearsContacts;  ///< It has a collision or trigger hook of its own.

    /// Null for a name that was never registered.
    static const ComponentType* Named(std::string_view name);
    static bool Register(const ComponentType& type, std::string name = {});
    std::string Name() const { return TypeName(info); }
};

/// Whether T, or a class between it and Component, declares the hook `Hook` names.
#define CORDIAL_OVERRIDES(T, Signature, Hook) (!requires(Signature inherited) { inherited = &T::Hook; })

template <class T>
const ComponentType& ComponentTypeOf() {
    using Step = void (Component::*)();
    using CollisionHook = void (Component::*)(const Collision&);
    using TriggerHook = void (Component::*)(Collider&);
    constexpr bool hearsCollisions = CORDIAL_OVERRIDES(T, CollisionHook, OnCollisionEnter) ||
                                     CORDIAL_OVERRIDES(T, CollisionHook, OnCollisionStay) ||
                                     CORDIAL_OVERRIDES(T, CollisionHook, OnCollisionExit);
    constexpr bool hearsTriggers = CORDIAL_OVERRIDES(T, TriggerHook, OnTriggerEnter) ||
                                   CORDIAL_OVERRIDES(T, TriggerHook, OnTriggerStay) ||
                                   CORDIAL_OVERRIDES(T, TriggerHook, OnTriggerExit);
    static const ComponentType Type{
        .info = typeid(T),
        .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .hasFixedUpdate = CORDIAL_OVERRIDES(T, Step, FixedUpdate),
        .hasUpdate = CORDIAL_OVERRIDES(T, Step, Update),
        .hasLateUpdate = CORDIAL_OVERRIDES(T, Step, LateUpdate),
        .hearsContacts = hearsCollisions || hearsTriggers,
    };
    return Type;
}

#undef CORDIAL_OVERRIDES

}  // namespace Cordial

/// Lets assets name a component by its class name, or by a second argument where two classes share one.
#define REGISTER_COMPONENT(Class, ...)                                                                                 \
    [[maybe_unused]] static const bool Is##Class##Registered =                                                         \
        ::Cordial::ComponentType::Register(::Cordial::ComponentTypeOf<Class>() __VA_OPT__(, ) __VA_ARGS__)
