#pragma once

#include "engine/assets/Assets.h"
#include "game/roulette/RuletElement.h"
#include "utility/core/RegisterParameter.h"

namespace Cordial {

class Sprite;
namespace QuarryUtilities {
class RewardButton;
class UGUIButton;
}  // namespace QuarryUtilities

/// Shows the prize of a spin, and pays it when the player takes it. A prize is saved as owed from the spin that wins
/// it until it is paid or declined, so that a game closed in between offers it again.
class RuletRewardWindow : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const RuletElement& element);
    /// Saves the prize that Init showed as owed; `needAd` as for Activate.
    void Owe(bool needAd);
    bool HasOwedPrize() const { return owedType.GetValue() >= 0; }
    /// Shows the owed prize, and answers whether taking it costs a video.
    bool InitOwed();
    /// Ends when the prize is paid or declined. With `needAd`, taking it costs a video.
    Routine Activate(bool needAd);
    Routine ShowAnimation(bool needAd);
    void Deactivate();

    bool IsEndRulet = false;  ///< The prize was declined.

private:
    Routine Pay();
    void ShowPrize();
    void ForgetOwed();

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
    RuletElement::ElementInfo owedInfo;  ///< An owed prize's, which no wheel shows.

    // The owed prize. A type below 0 is none, as in every save from before prizes were owed.
    QuarryUtilities::RegisterIntParameter owedType{"RuletOwedPrizeType", -1};
    QuarryUtilities::RegisterIntParameter owedNum{"RuletOwedPrizeNum", 0};
    QuarryUtilities::RegisterIntParameter owedSkin{"RuletOwedPrizeSkin", 0};
    QuarryUtilities::RegisterBoolParameter owedNeedsAd{"RuletOwedPrizeNeedsAd", false};
};

}  // namespace Cordial
