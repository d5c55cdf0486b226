#pragma once

#include "engine/scene/Template.h"
#include "framework/core/SingletonMonoBehaviour.h"
#include "island/plots/ZarodivaSquare.h"

namespace Cordial::Zarodiva {

/// The island scene's root: it lays out the twelve plots and hands each touch to a plot or to the camera.
class ZarodivaManager : public RoverAvizuv::SingletonMonoBehaviour<ZarodivaManager> {
public:
    static constexpr int NoLayer = -1;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    /// Empty for an id that no plot has.
    Ref<ZarodivaSquare> GetZarodivaSquare(int id) const;
    /// Whether the plot before this one is fully built. The first has none to wait for.
    bool IsOpen(int id) const;

    // From the row `add` levels above the plot's own.
    int UpgradeCoin(int id, int add) const;
    int EarnCoin(int id, int add) const;
    int EarnStar(int id, int add) const;
    int BonusRateCoin(int id, int add) const;
    int BonusEarnStar(int id, int add) const;

    int BuildingCount() const;
    int EarnableCoinCount() const;

    void Save() const;
    void Load() const;
    void Reset() const;

    // While the upgrade sheet is up, these only close it.
    void SelectZarodivaSquare() const;
    void SelectZarodivaSquare(const ZarodivaSquare& hs) const;

    void CollectAll() const;
    void CollectAllReward() const;
    void LoadMainGame() const;

    std::vector<Ref<ZarodivaSquare>> ZarodivaSquares;
    Ref<SceneObject> ClickedGameObject;
    int TapLayer = 0;  ///< Of what the last touch came down on.

private:
    void AwakeValidly() override;
    void CastTapRay(Vec2 pixel);

    AssetRef<Template> prefabZarodivaSquare;
    float MainGameQualitySettingsShadowDistance = 0;
};

}  // namespace Cordial::Zarodiva
