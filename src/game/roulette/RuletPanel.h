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
    /// `onSettled` runs in the tick in which the full gauge's spin is spent: its prize is drawn, and owed in its stead,
    /// or the first bonus spin is declined.
    Routine SuggestSpin(Action<> onSettled = {});
    bool HasOwedPrize() const;
    /// Offers the prize that a spin won and the game was closed before it was paid or declined.
    Routine SuggestOwedPrize();

    bool IsSpinAfterAd = false;  ///< A bonus spin is free, and its prize costs the video.

private:
    void AfterFetch();
    Routine SuggestNormalSpin();
    Routine SuggestBonusSpin();
    /// Draws where the wheel stops, and saves its prize as owed, before the wheel turns.
    void DrawPrize(Rulet& wheel, bool needAd);
    void Settle();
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
    Action<> onSettled;
};

}  // namespace Cordial
