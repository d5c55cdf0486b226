#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Cordial {

/// A scene that is being loaded over the coming ticks.
struct SceneLoad {
    static constexpr float ReadyProgress = 0.9f;

    std::string name;
    bool allowActivation = true;  ///< While false, the load waits at ReadyProgress.
    float progress = 0;
    bool isDone = false;  ///< Also after a failure.
    std::string error;    ///< Empty unless it failed; the old scene then stands as it was.
};

/// Owns every scene object, calls the components' hooks, and loads scenes from "Scenes/<name>".
class Scene {
public:
    Scene();

    static Scene& Current();

    /// Replaces the scene at the end of this tick. Throws at once if its file is missing or malformed.
    void Load(const std::string& sceneName);
    /// Replaces the scene here and now: for start-up and tests, never from inside a tick.
    void LoadNow(const std::string& sceneName);
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& sceneName);
    const std::string& Name() const { return name; }

    /// Raised with the scene's name once its objects are awake.
    Event<const std::string&> loaded;

    const std::vector<SceneObject*>& Roots() const { return roots; }
    int ObjectCount() const { return objectCount; }

    // These walk the whole scene in hierarchy order: keep the result rather than asking every tick.
    SceneObject* FindObject(std::string_view objectName, Search search = Search::Active) const;
    std::vector<SceneObject*> FindTagged(std::string_view tag) const;
    template <class T>
    T* FindComponent(Search search = Search::Active) const {
        const std::vector<T*> all = FindComponents<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> FindComponents(Search search = Search::Active) const {
        std::vector<T*> found;
        for (const SceneObject* root : roots) {
            if (search == Search::All || root->IsActive()) {
                root->CollectBelow(SceneObject::Append<T>, &found, search);
            }
        }
        return found;
    }

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    void Enlist(Component& component);
    void StartLater(Component& component) { toStart.emplace_back(component); }
    void DestroyLater(Object& object) { toDestroy.emplace_back(object); }
    void Bury(Object* object) { graveyard.emplace_back(object); }
    void ForEachActiveComponent(const Action<Component&>& visit) const;
    void RunStarts();
    void RunDestruction();
    void AdvanceLoad();
    void DestroyRoots(bool keptToo);
    void Shutdown();

    std::string name;
    std::vector<SceneObject*> roots;  ///< Owned.
    int objectCount = 0;
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> fixedUpdates;
    std::vector<Ref<Component>> updates;
    std::vector<Ref<Component>> lateUpdates;
    std::vector<Ref<Object>> toDestroy;
    std::vector<std::unique_ptr<Object>> graveyard;  ///< Destroyed, but code further up the stack may still touch them.
    std::string nextScene;
    std::shared_ptr<SceneLoad> backgroundLoad;
};

}  // namespace Cordial
