#pragma once

#include "engine/scene/Template.h"
#include "framework/core/SingletonMonoBehaviour.h"

namespace Cordial::Zarodiva {

/// Shows the authored floor or, in its place, lays a chequerboard of tiles.
class ZarodivaFloorManager : public RoverAvizuv::SingletonMonoBehaviour<ZarodivaFloorManager> {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<SceneObject>> Floors;

private:
    void AwakeValidly() override;
    void Create();

    bool useCreate = false;
    int xSize = 10;  ///< Tiles on each side of the middle one.
    int zSize = 10;
    Ref<SceneObject> oneFloorSquare;
    AssetRef<Template> prefabFloorSquare1;
    AssetRef<Template> prefabFloorSquare2;
};

}  // namespace Cordial::Zarodiva
