/*
 * Looks up the floor material that a background skin uses for a floor colour, from a list filled
 * by the asset's fields.
 */
#include "game/skins/BackgroundReplicaSkin.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"

namespace Cordial {

REGISTER_COMPONENT(BackgroundReplicaSkin);

void BackgroundReplicaSkin::BackgroundInfo::Describe(Fields& fields) {
    fields.Require("color", color).Require("mat", mat);
}

void BackgroundReplicaSkin::Describe(Fields& fields) {
    ReplicaSkin::Describe(fields);
    fields.Require("backgroundInfoList", backgroundInfoList);
}

AssetRef<Material> BackgroundReplicaSkin::GetMat(FloorColor color) const {
    const auto found = std::ranges::find(backgroundInfoList, color, &BackgroundInfo::color);
    // The list must not be empty: at(0) throws when there is no first entry to fall back on.
    return found != backgroundInfoList.end() ? found->mat : backgroundInfoList.at(0).mat;
}

}  // namespace Cordial
