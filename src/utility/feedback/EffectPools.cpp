/*
 * Spawns effects by name. Play finds or makes the pool for the name, takes a copy from it, places
 * the copy and, if a life is given, starts a timer that switches it off. Pools sit below the
 * manager's object and are kept for later calls.
 */
#include "utility/feedback/EffectPools.h"

#include "utility/core/MyAssetStore.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial::QuarryUtilities {

namespace {

void Place(SceneObject& object, const Placement& placement) {
    if (placement.parent) {
        object.SetParent(placement.parent);
        // Set after SetParent, because a local pose is relative to the new parent. A part that the
        // placement leaves out keeps its current value.
        object.SetLocalPosition(placement.position.value_or(object.LocalPosition()));
        object.SetLocalRotation(placement.rotation.value_or(object.LocalRotation()));
    } else {
        object.SetPosition(placement.position.value_or(object.Position()));
        object.SetRotation(placement.rotation.value_or(object.Rotation()));
    }
}

// Takes the reference by value, since the routine outlives the call that starts it.
Routine SwitchOffAfter(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    // The object may be gone after the wait.
    if (object) {
        object->SetActive(false);
    }
}

}  // namespace

ObjectPool<>* EffectPools::Find(const std::string& name) {
    // A new name gets a null entry. If its template is missing the entry stays null, and the next
    // call looks again.
    Ref<ObjectPool<>>& pool = pools[name];
    if (!pool) {
        if (const AssetRef<Template> source = MyAssetStore::Instance().GetAsset<Template>(name, folder)) {
            pool = Instantiate<ObjectPool<>>(*source, {&manager.Owner()});
        }
    }
    return pool;
}

PoolMonoBehaviour* EffectPools::Play(const std::string& name, const Placement& placement,
                                     std::optional<float> limitLife) {
    ObjectPool<>* pool = Find(name);
    if (!pool) {
        return nullptr;
    }
    PoolMonoBehaviour& copy = pool->GetInstance();
    Place(copy.Owner(), placement);
    if (limitLife) {
        // Runs on the manager, so the timer does not depend on the copy staying active.
        manager.StartRoutine(SwitchOffAfter(copy.Owner(), *limitLife));
    }
    return &copy;
}

}  // namespace Cordial::QuarryUtilities
