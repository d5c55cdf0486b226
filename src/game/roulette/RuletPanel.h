#pragma once

#include "utility/ui/Panel.h"

namespace Cordial {

class Rulet;
class RuletRewardWindow;
class Text;
namespace QuarryUtilities {
class RewardButton;
class UGUIButton;
}  // namespace QuarryUtilities
namespace Wicker {
class uGUIParts;
}

/// The reward for a full point gauge: a free spin, if that is on, and then bonus spins for videos while prizes last.
class RuletPanel : public QuarryUtilities::Panel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    /// Opens the screen and ends when it closes. Run it elsewhere: it must outlast the screen's own routines.
    Routine SuggestSpin();

    bool IsSpinAfterAd = false;  ///< A bonus spin is free, and its prize costs the video.

private:
    void AfterFetch();
    Routine SuggestNormalSpin();
    Routine SuggestBonusSpin();
    Routine OfferBonusSpin();
    Routine BringInCloseButton();
    void HideBonusButtons();

    Ref<Rulet> normalRulet;
    Ref<Rulet> bonusRulet;
    Ref<QuarryUtilities::UGUIButton> spinButton;
    Ref<QuarryUtilities::RewardButton> bonusSpinButton;
    Ref<QuarryUtilities::UGUIButton> bonusSpinButtonNoReward;
    Ref<Text> bonusSpinText;
    Ref<Text> bonusSpinAgainText;
    Ref<QuarryUtilities::UGUIButton> closeButton;
    Ref<RuletRewardWindow> rewardWindow;
    Ref<SceneObject> normalBG;
    Ref<SceneObject> bonusBG;
    Ref<Wicker::uGUIParts> normalContainer;

    bool displayNormalRulet = true;
    bool isRewardButtonClick = false;  ///< The player chose to spin in this bonus turn.
    int spinCount = 0;                 ///< Bonus spins since the screen opened.
};

}  // namespace Cordial
