/*
 * Keeps a pool of copies of one template. Pop hands out the first listed copy that is inactive, or
 * makes and lists a new one. Being inactive is the only mark of a free copy, so one switched off
 * by other code is reused as well.
 */
#include "utility/wicker/Spawner.h"

#include "engine/assets/Fields.h"

namespace Cordial::Wicker {

namespace {

// An inactive child is left out together with everything below it.
void CollectActiveBelow(const SceneObject& object, std::vector<SceneObject*>& found) {
    for (SceneObject* child : object.Children()) {
        if (child->IsActive()) {
            found.push_back(child);
            CollectActiveBelow(*child, found);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Spawner);

void Spawner::Describe(Fields& fields) {
    fields.Add("prefab", prefab);
}

SceneObject& Spawner::Pop() {
    // Copies destroyed elsewhere leave empty references, which must go before the loop asks
    // whether they are active.
    std::erase_if(spawnList, [](const SceneObject* copy) { return !copy; });
    for (SceneObject* copy : spawnList) {
        if (!copy->IsActive()) {
            copy->SetActive(true);
            return *copy;
        }
    }
    return *spawnList.emplace_back(SpawnNow());
}

SceneObject& Spawner::Spawn(Vec3 localPosition) {
    SceneObject& copy = Pop();
    // A reused copy still has the angles and scale of its last use; only its position is set here.
    copy.SetLocalPosition(localPosition);
    return copy;
}

SceneObject& Spawner::Spawn(Vec3 localPosition, Vec3 localAngles) {
    SceneObject& copy = Spawn(localPosition);
    copy.SetLocalEulerAngles(localAngles);
    return copy;
}

SceneObject& Spawner::SpawnNow() {
    SceneObject& copy = Instantiate(*prefab);
    copy.SetActive(true);
    copy.SetParent(&Owner());
    return copy;
}

void Spawner::RemoveAll() {
    // The loop walks a separate list, so a change to spawnList while copies are switched off does
    // not disturb it.
    for (SceneObject* copy : GetCurrentActiveObjList()) {
        Remove(*copy);
    }
}

void Spawner::DeleteAll() {
    // Emptied first, so that a later Pop cannot hand out a copy destroyed here.
    Clear();
    for (SceneObject* child : Owner().Children()) {
        child->Destroy();
    }
}

std::vector<SceneObject*> Spawner::GetCurrentActiveObjList() const {
    std::vector<SceneObject*> active;
    std::ranges::copy_if(spawnList, std::back_inserter(active),
                         [](const SceneObject* copy) { return copy && copy->IsActive(); });
    return active;
}

std::vector<SceneObject*> Spawner::GetChildrenActiveObjList() const {
    std::vector<SceneObject*> active;
    CollectActiveBelow(Owner(), active);
    return active;
}

}  // namespace Cordial::Wicker
