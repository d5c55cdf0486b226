#pragma once

#include "game/screens/GameStatePanel.h"

namespace Cordial {

class CanvasGroup;
class NotiifcationMark;
namespace QuarryUtilities {
class AbstractUGUIText;
class UGUIButton;
}  // namespace QuarryUtilities
namespace Wicker {
class ButtonParts;
}

/// Stands over a stage until the first touch: it names the level, lifts the black cover and brings the side buttons in.
class TitlePanel : public GameStatePanel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Activate() override;
    void Deactivate() override;

    /// Ends at the next touch on the stage.
    Routine SuggestGameStart();
    void RefreshNotifications();
    /// The black cover still hides the stage.
    bool IsCovering() const;

private:
    void AfterFetch();
    void ChooseSkinButton();
    Routine Show();
    void BringInSideButtons();
    void OfferIsland();
    void EnterIsland();
    Routine BringInChallengeButton();
    void OfferCollection();
    void BringInFeatureButtons();

    Ref<QuarryUtilities::AbstractUGUIText> currentLevelText;
    Ref<QuarryUtilities::AbstractUGUIText> stageIdText;
    Ref<QuarryUtilities::AbstractUGUIText> startText;
    Ref<CanvasGroup> blackPanel;
    Ref<SceneObject> loadingText;
    std::vector<Ref<Wicker::ButtonParts>> puzzleButtons;
    Ref<NotiifcationMark> puzzleNotification;
    Ref<QuarryUtilities::UGUIButton> challengeMenuOpenButton;
    Ref<NotiifcationMark> challengeNotification;
    std::vector<Ref<Wicker::ButtonParts>> transSkinViewerButtons;  ///< One for each layout.
    std::vector<Ref<NotiifcationMark>> skinUnlockNotifications;
    std::vector<Ref<Wicker::ButtonParts>> zarodivaButtons;
    Ref<NotiifcationMark> zarodivaNotification;
    Ref<SceneObject> zarodivaLoadPanel;
    int zarodivaStartLevel = 5;

    int skinButtonType = 1;
    Ref<Wicker::ButtonParts> zarodivaButton;
    Ref<Wicker::ButtonParts> transSkinViewerButton;
    Ref<NotiifcationMark> skinUnlockNotification;
    Ref<Wicker::ButtonParts> puzzleButton;
};

}  // namespace Cordial
