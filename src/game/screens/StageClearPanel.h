#pragma once

#include "game/screens/GameStatePanel.h"

namespace Cordial {

class CanvasGroup;
class GetSkinWindow;
class PhoneSkinGetWindow;
class RuletPanel;
class StageClearPointGauge;
namespace QuarryUtilities {
class AbstractUGUIText;
class MomentParticle;
class UGUIButton;
}  // namespace QuarryUtilities
namespace RoverAvizuv::CrossPromotion {
class CrossPromotionAdPlayer;
}

/// Celebrates a cleared level, fills the point gauge and hands out the level's coins.
class StageClearPanel : public GameStatePanel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    /// Starts the celebration; the panel itself follows a second later.
    void Activate() override;
    void Deactivate() override;

    /// Waits for the player's choice and grants the coins. Run it elsewhere: it must outlast the screen's own routines.
    Routine SuggestRestart();
    /// Shows a skipped level for a moment, without buttons, once what was won on its stage has been handed out.
    Routine SuggestSkipped();
    /// The small burst between the stages of a level.
    void ShowClearParticle();
    void HideButton();
    bool IsShowRateWindow() const;
    int CalculatePointsForGauge() const;
    /// Holds only until the level's points are added.
    bool WillPointMax() const;

private:
    Routine Celebrate();
    Routine ShowPhoneSkinWindow();
    void ShowClearPanel();
    Routine ShowAnimation();
    Routine AddPoints();
    Routine ScaleMessageIn();
    Routine BringInButtons();
    /// Ends at a tap on next, or when the video that multiplies the coins has been watched; then it sets the flag.
    Routine WaitForChoice(bool& isRewarded);
    Routine GrantCoins(bool isRewarded);
    Routine OfferBonusTime();

    Ref<QuarryUtilities::UGUIButton> nextButton;
    Ref<CanvasGroup> nextButtonGroup;
    Ref<QuarryUtilities::UGUIButton> rewardButton;
    Ref<QuarryUtilities::AbstractUGUIText> rewardCoinNumText;
    Ref<QuarryUtilities::AbstractUGUIText> coinNum;
    Ref<StageClearPointGauge> pointGauge;
    Ref<SceneObject> bonusTimeIcon;
    Ref<SceneObject> startBonusTimePanel;
    Ref<QuarryUtilities::UGUIButton> startBonusTimeButton;
    Ref<GetSkinWindow> getSkinWindow;
    Ref<PhoneSkinGetWindow> phoneSkinGetWindow;
    Ref<RuletPanel> ruletPanel;
    Ref<SceneObject> message;
    Ref<RoverAvizuv::CrossPromotion::CrossPromotionAdPlayer> crossPromotionAdPlayer;
    Ref<SceneObject> clearParticle;
    std::array<Ref<QuarryUtilities::MomentParticle>, 4> particles;  ///< Two for a level, then two for a stage.

    int rewardCoinRate = 10;
    int getCoinNum = 0;
    int bonusCoinNum = 0;             ///< What bonus time adds; the video multiplies only the rest.
    bool isPointMax = false;          ///< This clear's points fill the gauge.
    bool isHandingOutReward = false;  ///< Something won on the stage comes before the panel.
    bool isShowPointGauge = false;
    RoutineHandle gaugeFill;  ///< Ends once the gauge has taken the points and, when full, been emptied.
};

}  // namespace Cordial
