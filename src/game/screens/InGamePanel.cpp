/*
 * Runs the screen that is up during play: a retry button, and a skip that comes in after a wait.
 * Activate starts the wait and keeps its handle; WithdrawSkip, also called by Deactivate, cancels
 * it.
 */
#include "game/screens/InGamePanel.h"

#include "engine/assets/Fields.h"
#include "game/loop/MyGameManager.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/StageSkipButton.h"
#include "utility/ui/UGUIButton.h"

namespace Cordial {
namespace {

constexpr float SecondsBeforeSkip = 20;

}  // namespace

REGISTER_COMPONENT(InGamePanel);

void InGamePanel::Describe(Fields& fields) {
    GameStatePanel::Describe(fields);
    fields.Require("retryButton", retryButton).Add("skipButton", skipButton).Require("skinIcon", skinIcon);
}

void InGamePanel::Awake() {
    GameStatePanel::Awake();
    retryButton->AddListener(*this, [] {
        // The button stays up while a stage within a level is celebrated, when a retry would drop the piece won on it.
        if (MyGameManager& game = *MyGameManager::Instance(); game.CurrentState != GameState::StageClear) {
            ScreenEffects::PlayTapSound();
            game.Retry();
        }
    });
}

void InGamePanel::Activate() {
    if (!MyGameManager::Instance()->skinInfoInGetStage) {
        skinIcon->SetActive(false);
    }
    GameStatePanel::Activate();
    if (skipButton) {
        offering = StartRoutine(OfferSkipLater());
    }
}

void InGamePanel::Deactivate() {
    GameStatePanel::Deactivate();
    WithdrawSkip();
}

void InGamePanel::WithdrawSkip() {
    // Stopped before the button is reset, or a wait still running would show it again. If the
    // stage is cleared after 12 seconds, the skip due at 20 never comes.
    offering.Stop();
    if (skipButton) {
        skipButton->Init();
    }
}

std::vector<Rect> InGamePanel::PlayButtonRects() const {
    std::vector<Rect> rects{retryButton->Rectangle().WorldRect()};
    // Without a skip button the list holds the retry button alone.
    if (skipButton) {
        rects.push_back(skipButton->RestingRect());
    }
    return rects;
}

Routine InGamePanel::OfferSkipLater() {
    co_await Seconds(SecondsBeforeSkip);
    skipButton->Show();
}

}  // namespace Cordial
