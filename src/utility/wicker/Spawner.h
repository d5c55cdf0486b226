#pragma once

#include "engine/scene/Template.h"

namespace Cordial::Wicker {

/// Makes copies of a template below itself, and hands out again those that were switched off.
class Spawner : public Component {
public:
    void Describe(Fields& fields) override;

    virtual SceneObject& Pop();
    SceneObject& Spawn() { return Pop(); }
    SceneObject& Spawn(Vec3 localPosition);
    SceneObject& Spawn(Vec3 localPosition, Vec3 localAngles);
    /// A new copy that is not kept for reuse.
    SceneObject& SpawnNow();

    static void Remove(SceneObject& object) { object.SetActive(false); }
    void RemoveAll();
    /// Destroys every child, a copy or not.
    void DeleteAll();
    /// Forgets the copies and leaves them as they are.
    void Clear() { spawnList.clear(); }

    std::vector<SceneObject*> GetCurrentActiveObjList() const;
    int GetCountOfCurrentActivateObj() const { return static_cast<int>(GetCurrentActiveObjList().size()); }
    /// At any depth.
    std::vector<SceneObject*> GetChildrenActiveObjList() const;

    const AssetRef<Template>& MyPrefab() const { return prefab; }
    void UpdatePrefab(AssetRef<Template> newPrefab) { prefab = std::move(newPrefab); }

private:
    AssetRef<Template> prefab;
    std::vector<Ref<SceneObject>> spawnList;
};

}  // namespace Cordial::Wicker
