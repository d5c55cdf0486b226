#pragma once

#include "engine/assets/Assets.h"
#include "game/roulette/RuletElement.h"

namespace Cordial {

class Sprite;
namespace QuarryUtilities {
class RewardButton;
class UGUIButton;
}  // namespace QuarryUtilities

/// Shows the prize of a spin, and pays it when the player takes it.
class RuletRewardWindow : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const RuletElement& element);
    /// Ends when the prize is paid or declined. With `needAd`, taking it costs a video.
    Routine Activate(bool needAd);
    Routine ShowAnimation(bool needAd);
    void Deactivate();

    bool IsEndRulet = false;  ///< The prize was declined.

private:
    Routine Pay();

    Ref<QuarryUtilities::UGUIImage> baseImage;
    Ref<SceneObject> backLight;
    Ref<QuarryUtilities::UGUIButton> closeButton;
    Ref<QuarryUtilities::RewardButton> getButton;
    Ref<QuarryUtilities::UGUIButton> noThanksButton;
    Ref<QuarryUtilities::UGUIImage> rewardImage;
    Ref<Text> coinNumText;
    AssetRef<Sprite> coinSprite;
    AssetRef<Sprite> puzzleSprite;

    RuletElement::ElementInfo* info = nullptr;
    const SkinInfo* skinInfo = nullptr;
};

}  // namespace Cordial
