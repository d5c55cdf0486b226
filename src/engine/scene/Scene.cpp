/*
 * Runs the scene from the tick: the constructor registers steps that start components, call their
 * update hooks, destroy what is doomed and then move a pending load forward. Work arrives through
 * Enlist, StartLater, DestroyLater and Bury, and the steps take it up in their phases. Those
 * lists, except the graveyard, hold Refs, so an entry whose object has retired reads null and is
 * passed over. Buried objects are freed once RunDestruction has emptied its queue.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"

namespace Cordial {
namespace {

/// A scene file is a template whose children are the scene's roots.
AssetRef<Template> SceneFile(const std::string& name) {
    return Assets::Load<Template>("Scenes/" + name);
}

// Adds a parent before its children, depth first. Under Search::Active, an inactive object hides
// its whole branch.
template <class Test>
void Gather(const std::vector<SceneObject*>& objects, Search search, Test test, std::vector<SceneObject*>& found) {
    for (SceneObject* object : objects) {
        if (search == Search::All || object->IsActive()) {
            if (test(*object)) {
                found.push_back(object);
            }
            Gather(object->Children(), search, test, found);
        }
    }
}

}  // namespace

Scene::Scene() {
    const auto visit = [](std::vector<Ref<Component>>& list, void (Component::*hook)()) {
        return [&list, hook] {
            std::erase(list, nullptr);
            // The count is fixed before the first hook, so a component enlisted during the pass
            // waits for the next one. Going by index keeps the loop valid when the list grows.
            for (size_t i = 0, count = list.size(); i < count; ++i) {
                Component* component = list[i];
                if (component && component->isRunning && component->isStarted) {
                    Guarded(component, [&] { (component->*hook)(); });
                }
            }
        };
    };
    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::Start, [this] { RunStarts(); });
    runtime.On(Phase::FixedUpdate, visit(fixedUpdates, &Component::FixedUpdate));
    runtime.On(Phase::Update, visit(updates, &Component::Update));
    runtime.On(Phase::LateUpdate, visit(lateUpdates, &Component::LateUpdate));
    runtime.On(Phase::Destruction, [this] { RunDestruction(); });
    runtime.On(Phase::Destruction, [this] { AdvanceLoad(); });
}

Scene& Scene::Current() {
    return Runtime::Get<Scene>();
}

void Scene::Load(const std::string& sceneName) {
    // The result is dropped: the call is here for its exception, which leaves an earlier nextScene
    // in place.
    SceneFile(sceneName);
    nextScene = sceneName;
}

void Scene::LoadNow(const std::string& sceneName) {
    const AssetRef<Template> file = SceneFile(sceneName);
    // By now the file has loaded, so a failure there leaves the old scene standing. Roots with
    // isKept set survive into the new one.
    DestroyRoots(false);
    name = sceneName;
    ObjectBuilder::BuildRoots(*file);
    loaded.Invoke(name);
}

std::shared_ptr<SceneLoad> Scene::LoadInBackground(const std::string& sceneName) {
    if (backgroundLoad) {
        backgroundLoad->error = "another load took its place";
        backgroundLoad->isDone = true;
    }
    backgroundLoad = std::make_shared<SceneLoad>(SceneLoad{sceneName});
    return backgroundLoad;
}

// Takes at most one step per call, and a scene asked for through Load goes first. A background
// load rises from 0 to 0.9 in one tick and is activated in a later one, or waits at 0.9 while
// allowActivation is false.
void Scene::AdvanceLoad() {
    if (!nextScene.empty()) {
        LoadNow(std::exchange(nextScene, {}));
    } else if (backgroundLoad && backgroundLoad->progress < SceneLoad::ReadyProgress) {
        try {
            SceneFile(backgroundLoad->name);
            backgroundLoad->progress = SceneLoad::ReadyProgress;
        } catch (const AssetError& error) {
            backgroundLoad->error = error.what();
            std::exchange(backgroundLoad, nullptr)->isDone = true;
        }
    } else if (backgroundLoad && backgroundLoad->allowActivation) {
        const auto load = std::exchange(backgroundLoad, nullptr);
        load->progress = 1;
        load->isDone = true;
        LoadNow(load->name);
    }
}

SceneObject* Scene::FindObject(std::string_view objectName, Search search) const {
    std::vector<SceneObject*> found;
    Gather(roots, search, [&](const SceneObject& object) { return object.name == objectName; }, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> Scene::FindTagged(std::string_view tag) const {
    std::vector<SceneObject*> found;
    Gather(roots, Search::Active, [&](const SceneObject& object) { return object.tag == tag; }, found);
    return found;
}

void Scene::Enlist(Component& component) {
    if (component.type->hasFixedUpdate) {
        fixedUpdates.emplace_back(component);
    }
    if (component.type->hasUpdate) {
        updates.emplace_back(component);
    }
    if (component.type->hasLateUpdate) {
        lateUpdates.emplace_back(component);
    }
}

void Scene::ForEachActiveComponent(const Action<Component&>& visit) const {
    for (Component* component : FindComponents<Component>()) {
        if (component->isRunning) {
            Guarded(component, [&] { visit(*component); });
        }
    }
}

void Scene::RunStarts() {
    // Repeats until nothing is queued, so a component queued by a Start is started in this same
    // phase. isStarted turns true before Start runs, so a component queued twice starts once; one
    // that is not running leaves the queue with the flag unchanged.
    while (!toStart.empty()) {
        for (Component* component : std::exchange(toStart, {})) {
            if (component && component->isRunning && !std::exchange(component->isStarted, true)) {
                Guarded(component, [component] { component->Start(); });
            }
        }
    }
}

void Scene::RunDestruction() {
    while (!toDestroy.empty()) {
        // Refs are resolved one by one as their turn comes, so a second entry for an object
        // already destroyed reads null and matches neither branch.
        for (Object* doomed : std::exchange(toDestroy, {})) {
            if (auto* object = dynamic_cast<SceneObject*>(doomed)) {
                object->DestroyNow();
            } else if (doomed) {
                static_cast<Component*>(doomed)->DestroyNow();
            }
        }
    }
    std::exchange(graveyard, {}).clear();
}

void Scene::DestroyRoots(bool keptToo) {
    const auto isDoomed = [keptToo](const SceneObject* root) { return keptToo || !root->isKept; };
    // All fall asleep first, so that no OnDestroy finds a live neighbour half gone.
    for (SceneObject* root : std::vector(roots)) {
        if (isDoomed(root)) {
            root->SetActive(false);
        }
    }
    // One at a time, because a hook may make new objects.
    for (auto root = std::ranges::find_if(roots, isDoomed); root != roots.end();
         root = std::ranges::find_if(roots, isDoomed)) {
        (*root)->DestroyNow();
    }
}

// OnQuit runs while the scene is still whole. RunDestruction then frees what DestroyRoots buried.
void Scene::Shutdown() {
    ForEachActiveComponent([](Component& component) { component.OnQuit(); });
    DestroyRoots(true);
    RunDestruction();
}

}  // namespace Cordial
