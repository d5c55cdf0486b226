#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/SingletonMonoBehaviour.h"
#include "island/screens/FlyingSprite.h"

namespace Cordial::Zarodiva {

/// The top of the island's screen: the coin counter, the star gauge and the way back.
class HeaderPanel : public RoverAvizuv::SingletonMonoBehaviour<HeaderPanel> {
public:
    /// The stars that complete each star level.
    static constexpr std::array StarExps{20, 120, 380, 960, 1860, 3510, 5410, 8060, 10960, 15360, 20260};

    void Describe(Fields& fields) override;
    void Update() override;

    void OnTapBackButton() const;
    void DebugEarnCoin() const {}

    // These count up to the saved value, which already holds what was earned.
    void UpdateCoinView(int earn);
    void UpdateStarView(int earn);

    // Only for show, from a point of the screen.
    void MoveCoin(Vec3 startPos, int num);
    void MoveStar(Vec3 startPos, int num);
    void EffectLevelUp();

private:
    void AwakeValidly() override;
    /// Passes at most one level, so that each gets its own flash.
    void CountStarsTo(std::int64_t stars);
    /// False at the last level, which has no end.
    bool PassLevel(std::int64_t stars);
    void ShowStars(std::int64_t stars) const;

    Ref<SceneObject> backObject;
    Ref<Button> buttonBack;
    Ref<Button> buttonDebugCoin;
    Ref<Text> textCoin;
    std::vector<Ref<Text>> textStars;
    Ref<Text> textStarLevel;
    Ref<StarAnimation> prefabStar;
    Ref<Image> imageStar;
    Ref<Image> effectImageStar;
    AnimationCurve starAnimation;
    Ref<Image> imageStarGauge;
    Ref<CoinAnimation> prefabCoin;
    Ref<Image> imageCoin;
    Ref<RectMask> maskStarText;

    Tween SequenceCoinCountUp;
    Tween SequenceStarCountUp;
    int levelIndex = 0;
    std::int64_t starsBelowLevel = 0;
};

}  // namespace Cordial::Zarodiva
