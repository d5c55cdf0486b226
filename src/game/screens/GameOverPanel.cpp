/*
 * Runs the screen for a failed stage. Activate shows it, and SuggestRestart then waits for a tap
 * or for a skip. The skip does not answer that routine directly: its video calls StageSkip, and
 * the routine watches the game's state for StageClear. SuggestContinue is a separate offer with
 * its own button and countdown.
 */
#include "game/screens/GameOverPanel.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "game/ads/MyAdManager.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/UIManager.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/StageClearPanel.h"
#include "utility/feedback/AudioManager.h"
#include "utility/routines/QBUtilities.h"
#include "utility/ui/ContinueButton.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

constexpr float FailVolume = 0.2f;

}  // namespace

REGISTER_COMPONENT(GameOverPanel);

void GameOverPanel::Describe(Fields& fields) {
    GameStatePanel::Describe(fields);
    fields.Require("tapToRestartContainer", tapToRestartContainer).Require("tapToRestartButton", tapToRestartButton);
    fields.Require("skipButton", skipButton).Require("anim", anim).Add("continueButton", continueButton);
}

void GameOverPanel::Start() {
    tapToRestartButton->AddListener(*this, ScreenEffects::PlayTapSound);
    skipButton->AddListener(*this, [this] { SkipForVideo(); });
}

void GameOverPanel::SkipForVideo() {
    ScreenEffects::PlayTapSound();
    // The callbacks may run after this method has returned, so the second one keeps its own copy
    // of the button's reference instead of the panel. The button it hides comes back with the next
    // Activate.
    MyAdManager::Instance().ShowRewardVideo(
        MyAdManager::SkipLevelKey, [] { MyGameManager::Instance()->StageSkip(); },
        [button = skipButton] { button->Owner().SetActive(false); });
}

void GameOverPanel::Activate() {
    AudioManager::Instance()->PlayOneShot("Fail", FailVolume, 1);
    skipButton->Owner().SetActive(true);
    anim->Owner().Parent()->SetActive(true);
    // The animator only runs once the container above it is active.
    GameStatePanel::Activate();
    // A blend time of 0 starts the state at once.
    anim->CrossFade("GameOver", 0);
}

void GameOverPanel::Deactivate() {
    anim->Owner().Parent()->SetActive(false);
    GameStatePanel::Deactivate();
}

Routine GameOverPanel::SuggestRestart() {
    tapToRestartContainer->SetActive(true);
    // Read again after the wait, so a skip wins over a restart tap that arrives in the same tick.
    // A restart merely ends the routine, and the caller has to act on it.
    const auto isSkipped = [] { return MyGameManager::Instance()->CurrentState == GameState::StageClear; };
    const Object listening;
    bool isRestarted = false;
    tapToRestartButton->AddListener(listening, [&] { isRestarted = true; });
    co_await Until([&] { return isRestarted || isSkipped(); });
    tapToRestartContainer->SetActive(false);
    if (isSkipped()) {
        co_await UIManager::Instance()->GetStageClearPanel()->SuggestSkipped();
    }
}

// Needs a screen that has a continueButton, which Describe does not require.
Routine GameOverPanel::SuggestContinue(Action<ContinueRequestType> onSelected) {
    // The button keeps its callbacks after this routine has ended or been stopped.
    const auto isAnswered = std::make_shared<bool>(false);
    const auto reporter = [&](ContinueRequestType answer) {
        // Copies the shared flag, the callback and the answer, because the button can call this
        // after the locals are gone.
        return [=] {
            // The exchange lets just the first answer through. If Continue is tapped and the
            // countdown then runs out, TimeOut finds the flag already true and is dropped. The
            // flag is also set when onSelected is empty, so the wait below still ends.
            if (!std::exchange(*isAnswered, true) && onSelected) {
                onSelected(answer);
            }
        };
    };
    continueButton->Owner().SetActive(true);
    // The listener below is tied to the panel, not to this routine, so without this an earlier
    // offer's listener would stay on the button.
    continueButton->OnClickEvent.RemoveAllListeners();
    continueButton->AddListener(*this, reporter(ContinueRequestType::Continue));
    continueButton->StartCountDown(reporter(ContinueRequestType::TimeOut), reporter(ContinueRequestType::NoThanks));
    co_await Until([&] { return *isAnswered; });
    continueButton->Owner().SetActive(false);
}

}  // namespace Cordial
