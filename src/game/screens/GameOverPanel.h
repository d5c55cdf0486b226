#pragma once

#include "game/screens/ContinueRequestType.h"
#include "game/screens/GameStatePanel.h"

namespace Cordial {

class Animator;
namespace QuarryUtilities {
class ContinueButton;
class UGUIButton;
}  // namespace QuarryUtilities

/// Tells that the stage failed, and waits for the player to try again or to skip it for a video.
class GameOverPanel : public GameStatePanel {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Activate() override;
    void Deactivate() override;

    /// Ends when the player has chosen how to go on.
    Routine SuggestRestart();
    /// Counts down on the continue button, and reports the first answer.
    Routine SuggestContinue(Action<ContinueRequestType> onSelected);

private:
    void SkipForVideo();

    Ref<QuarryUtilities::ContinueButton> continueButton;
    Ref<SceneObject> tapToRestartContainer;
    Ref<QuarryUtilities::UGUIButton> tapToRestartButton;
    Ref<QuarryUtilities::UGUIButton> skipButton;
    Ref<Animator> anim;  ///< Its parent is switched with the screen.
};

}  // namespace Cordial
