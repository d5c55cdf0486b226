#pragma once

#include "game/skins/ReplicaSkin.h"
#include "game/stage/StageColors.h"

namespace Cordial {

class Material;

/// A background skin: one floor material for each floor colour.
class BackgroundReplicaSkin : public ReplicaSkin {
public:
    void Describe(Fields& fields) override;

    /// A colour without an entry gets the first one's.
    AssetRef<Material> GetMat(FloorColor color) const;

private:
    struct BackgroundInfo {
        void Describe(Fields& fields);

        FloorColor color{};
        AssetRef<Material> mat;
    };

    std::vector<BackgroundInfo> backgroundInfoList;
};

}  // namespace Cordial
