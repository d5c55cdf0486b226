#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/SingletonMonoBehaviour.h"
#include "island/plots/ZarodivaSquare.h"

namespace Cordial::Zarodiva {

/// The sheet of the chosen plot: one half buys a building level with coins, the other a bonus level with a video.
class UpgradePanel : public RoverAvizuv::SingletonMonoBehaviour<UpgradePanel> {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

    // With `zoom` the camera moves too; without, the sheet only makes way for a level-up.
    void Show(bool zoom);
    void Hide(bool zoom);
    void UpdateBuildingView() const;
    void UpdateBonusView() const;
    void OnTapBuildingButton();
    void OnTapBonusButton();

    /// Empty until a plot has been chosen.
    Ref<ZarodivaSquare> Square() const;
    bool Locked() const;
    bool DoUpgrading() const;

    int UpgradeCoinNext() const;
    int EarnStarNext() const;
    int EarnCoinNext() const;
    int BonusEarnStarNext() const;
    int BonusRateCoinNext() const;

    int CurrentSquareID = 0;
    bool IsShow = false;       ///< From the end of the slide in to the end of the slide out.
    bool IsEffecting = false;  ///< Away for a level-up.

private:
    void AwakeValidly() override;
    Vec3 HideLocalPosition() const;
    void Slide(Vec3 from, Vec3 to, Action<> onArrival);
    bool CanPay() const;
    void BuyBuildingLevel();
    void GrantBonusLevel();
    void ShowNotEnough();

    Ref<Button> buttonBuilding;
    Ref<Text> textBuildingUpgradeCoin;  ///< Its parent is shown and hidden with it, as are those of the yield and rate.
    Ref<Text> textBuildingEarnStar;
    Ref<Text> textBuildingEarnCoin;
    std::vector<Ref<Text>> textBuildingLevels;
    Ref<Image> imageBuildingLevelGauge;
    Ref<Image> imageBuildingStar;
    Ref<SceneObject> lockedBuilding;
    Ref<SceneObject> maxBuilding;
    Ref<Image> imageBuildingBase;
    Ref<CanvasGroup> groupBuildingNotEnough;

    Ref<Button> buttonBonus;
    Ref<Text> textBonusRateCoin;
    Ref<Text> textBonusEarnStar;
    std::vector<Ref<Text>> textBonusLevels;
    Ref<Image> imageBonusLevelGauge;
    Ref<Image> imageBonusStar;
    Ref<Image> imageBonusLoding;
    Ref<Image> imageBonusVideo;
    Ref<SceneObject> lockedBonus;
    Ref<SceneObject> maxBonus;
    Ref<Image> imageBonusBase;

    bool IsButtonActive = false;
    Tween sequence;
    Sequence BuildingSequence;
    Vec3 ShowLocalPosition{};
    Vec3 DefaultCameraPositon{};
};

}  // namespace Cordial::Zarodiva
