#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Cordial {

class Material;
class StageData;
class StageGenerator;
class Template;
struct SkinInfo;

/// The game loop's handle on the stage: it has it built, dresses its plugs and sockets, and shows its tutorial.
class StageFacade : public Component {
public:
    void Describe(Fields& fields) override;
    void OnBuilt() override;
    void Awake() override;

    void Init();
    void OnGameStart() {}
    void OnGameEnd() {}
    /// Takes a plug skin, for the standing stage too.
    void UpdateSkin(const SkinInfo& info);
    AssetRef<Material> GetBallMat() const;

    Ref<StageGenerator> Generator;

private:
    void Dress(const StageData& data) const;
    Routine ShowTutorial(Ref<StageData> data);

    std::vector<AssetRef<Material>> ballMats;
    AssetRef<Template> plugPin;
    AssetRef<Template> connetHole;
};

}  // namespace Cordial
