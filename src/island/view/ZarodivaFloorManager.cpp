/*
 * Chooses on waking between the authored floor object and a generated grid of two alternating
 * tiles, which it keeps in Floors.
 */
#include "island/view/ZarodivaFloorManager.h"

#include "engine/assets/Fields.h"

namespace Cordial::Zarodiva {

REGISTER_COMPONENT(ZarodivaFloorManager);

void ZarodivaFloorManager::Describe(Fields& fields) {
    fields.Add("useCreate", useCreate)
        .Add("xSize", xSize)
        .Add("zSize", zSize)
        .Require("oneFloorSquare", oneFloorSquare);
    // Only Create dereferences these two, so they matter only when useCreate is on.
    fields.Add("prefabFloorSquare1", prefabFloorSquare1).Add("prefabFloorSquare2", prefabFloorSquare2);
}

void ZarodivaFloorManager::AwakeValidly() {
    oneFloorSquare->SetActive(!useCreate);
    if (useCreate) {
        Create();
    }
}

void ZarodivaFloorManager::Create() {
    // Both ends are included, so a size of 10 gives 21 tiles along that axis.
    for (int x = -xSize; x <= xSize; ++x) {
        for (int z = -zSize; z <= zSize; ++z) {
            // A negative odd sum leaves -1, not 1, so the test compares with 0.
            const Template& tile = (x + z) % 2 == 0 ? *prefabFloorSquare1 : *prefabFloorSquare2;
            Floors.emplace_back(Instantiate(tile, {&Owner(), Vec3(x, -1, z), NoRotation}));
        }
    }
    for (const auto& tile : Floors) {
        tile->SetActive(true);
    }
}

}  // namespace Cordial::Zarodiva
