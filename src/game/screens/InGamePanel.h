#pragma once

#include "game/screens/GameStatePanel.h"

namespace Cordial {

class StageSkipButton;
namespace QuarryUtilities {
class UGUIButton;
}

/// Is up while a stage is played, and offers a skip to a player who is stuck.
class InGamePanel : public GameStatePanel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    /// Takes the skip away at once, and for the rest of the attempt: from the tick in which the stage is cleared or
    /// lost it has nothing left to skip, though this screen stays while a stage within a level is celebrated.
    void WithdrawSkip();

    /// Where a touch finds its buttons during play, in pixels, also while it is hidden. The skip counts where it comes
    /// to rest, whether it has come in yet or not.
    std::vector<Rect> PlayButtonRects() const;

private:
    Routine OfferSkipLater();

    RoutineHandle offering;
    Ref<StageSkipButton> skipButton;  ///< Optional.
    Ref<QuarryUtilities::UGUIButton> retryButton;
    Ref<SceneObject> skinIcon;  ///< Tells that a chest's skin is waiting at the end of the stage.
};

}  // namespace Cordial
