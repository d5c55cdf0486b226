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
    /// Holds the stage's touches; the restart sequence shows the rest.
    void Activate() override;
    void Deactivate() override;

    /// The whole screen, from the clear's first burst to the level's last offer. Run it elsewhere: showing the panel
    /// stops this component's routines.
    Routine SuggestRestart();
    /// After a skip from the game over: the skipped level's screen, when the level has ended; else only a pause.
    Routine SuggestSkipped();
    /// The small burst between the stages of a level.
    void ShowClearParticle();
    void HideButton();
    bool IsShowRateWindow() const;
    int CalculatePointsForGauge() const;
    /// Holds only until the level's points are added.
    bool WillPointMax() const;
    /// What a full gauge or a wheel's prize still owed when the game was last closed, offered before play goes on.
    Routine SuggestOwedReward();

private:
    struct Clear;

    /// Saves the level's points, coins and race in the clear's tick; a skipped level has none of them.
    Clear Decide();
    Routine ShowPhoneSkinWindow();
    /// Shows the background at its full dimming, so that nothing below a window over it takes a tap, and answers the
    /// alpha to put back.
    float DimFully();
    Clear ShowClearPanel(Clear clear);
    Routine AddPoints(Clear clear);
    Routine ScaleMessageIn();
    Routine BringInButtons();
    /// Ends at a tap on next, or when the video that multiplies the coins has been watched; then it sets the flag.
    Routine WaitForChoice(Clear clear, bool& isRewarded);
    Routine GrantCoins(Clear clear, bool isRewarded);
    /// Ends when the window closes; the gauge is emptied as the skin is given or declined.
    Routine OfferGaugeSkin();
    Routine OfferBonusTime();

    Ref<QuarryUtilities::UGUIButton> nextButton;
    Ref<CanvasGroup> nextButtonGroup;
    Ref<QuarryUtilities::UGUIButton> rewardButton;
    Ref<QuarryUtilities::AbstractUGUIText> rewardCoinNumText;
    Ref<SceneObject> coinRow;  ///< The coins that the level pays, with their amount.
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
};

}  // namespace Cordial
