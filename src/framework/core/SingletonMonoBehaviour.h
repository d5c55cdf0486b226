#pragma once

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace Cordial::RoverAvizuv {

/// A component of which one copy serves the whole scene; a second one removes itself.
template <class T>
class SingletonMonoBehaviour : public Component {
public:
    /// Throws a NullReference where CreateInstance gives nothing.
    static T& Instance() { return *Ref<T>(CreateInstance()); }

    /// The registered one, else an active one in the scene, else one on a new object named after the type.
    static T* CreateInstance() {
        Ref<T>& instance = Registered();
        if (!instance) {
            instance = Scene::Current().FindComponent<T>();
        }
        if constexpr (std::default_initializable<T>) {
            if (!instance) {
                Log::Debug("Create singleton object: {}", TypeName<T>());
                instance = SceneObject::Create(TypeName<T>()).template AddComponent<T>();
            }
        }
        if (!instance) {
            Log::Warning("Can't find singleton object: {}", TypeName<T>());
            Log::Error("Can't create singleton object: {}", TypeName<T>());
        }
        return instance;
    }

    /// Neither searches nor creates.
    static bool IsInstantiated() { return Registered().Get() != nullptr; }

    void Awake() final {
        Ref<T>& instance = Registered();
        if (!instance) {
            instance = static_cast<T*>(this);
        }
        if (instance.Get() == this) {
            AwakeValidly();
        } else {
            SetEnabled(false);  // Or it would start and update once before it goes.
            Destroy();
        }
    }

protected:
    /// In place of Awake, and only for the copy that stays.
    virtual void AwakeValidly() {}
    void DontDestroyOnLoad() { Owner().KeepAcrossScenes(); }

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Registered() { return Runtime::Get<Slot>().instance; }
};

}  // namespace Cordial::RoverAvizuv
