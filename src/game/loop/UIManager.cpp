/*
 * Switches the screens as an attempt moves through its stages, and keeps the canvas measures that
 * depend on the screen's size. MyGameManager calls OnInitialized() once the stage index is known
 * and OnStageClear() once it has risen, since the gauge and the choice of screen both read it.
 * Apart from these calls, LateUpdate() watches the game's state to withdraw the windows that
 * belong to play.
 */
#include "game/loop/UIManager.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/challenge/ChallengeManager.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/PositiveWordDisplayer.h"
#include "game/race/RacePanel.h"
#include "game/screens/GameOverPanel.h"
#include "game/screens/InGamePanel.h"
#include "game/screens/LevelProgressGauge.h"
#include "game/screens/PanelSwitcher.h"
#include "game/screens/StageClearPanel.h"
#include "game/screens/TitlePanel.h"
#include "game/skins/windows/ChestSkinGetPanel.h"
#include "utility/coins/CoinPresenter.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/routines/QBUtilities.h"
#include "utility/settings/ConfigMenu.h"

namespace Cordial {
namespace {

constexpr float FullGaugeSeconds = 0.75f;

}  // namespace

REGISTER_COMPONENT(UIManager);

void UIManager::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Require("progressGauge", progressGauge).Require("uiCanvas", UICanvas);
    fields.Require("coinPresenter", coinPresenter);
}

void UIManager::Awake() {
    SingletonMonobehaviour::Awake();
    panelSwitcher = GetComponent<PanelSwitcher>();
    configMenu = GetComponent<QuarryUtilities::ConfigMenu>();
    // Measured once here, so the sizes are valid before the first resize is reported.
    Measure();
    UiSystem::Current().screenResized.AddListener(*this, [this] {
        Measure();
        canvasResized.Invoke();
    });
}

void UIManager::LateUpdate() {
    // Whatever has ended the stage, or timed the challenge out, has opened or will open a window of its own.
    const bool isOffered = OffersPlayersWindows();
    // Stores the new answer and compares it with the old, so the work below runs only in a frame
    // where the answer changes.
    if (std::exchange(isOfferingPlayersWindows, isOffered) == isOffered) {
        return;
    }
    if (configMenu) {
        configMenu->SetOffered(isOffered);
    }
    if (!isOffered) {
        RacePanel::Instance().CloseStandings();
    }
}

bool UIManager::OffersPlayersWindows() {
    const auto game = MyGameManager::Instance();
    const auto challenge = ChallengeManager::Instance();
    // Without a game manager the windows are offered, as if play were on.
    const bool isPlaying = !game || game->CurrentState == GameState::Ready || game->CurrentState == GameState::InGame;
    return isPlaying && !(challenge && challenge->IsShowingResult());
}

// Scales the canvas so that its height equals the reference height. With a reference of 1080 by
// 1920 and a canvas of 540 by 1200, ResolutionCoef is 1.6, CanvasSize is 864 by 1920 and
// ReferenceCoefX is 0.8.
void UIManager::Measure() {
    const Vec2 size = UICanvas->Rectangle().Size();
    ResolutionCoef = UICanvas->referenceResolution.y / size.y;
    CanvasSize = size * ResolutionCoef;
    ReferenceCoefX = CanvasSize.x / UICanvas->referenceResolution.x;
}

void UIManager::OnInitialized() {
    // Runs for each attempt, but sets up the coins only while they have no presenter.
    if (auto& coins = *QuarryUtilities::MyUserDataManager::Instance(); !coins.coinPresenter) {
        coins.InitOnBackedMain(*coinPresenter);
    }
    // A level that is changed right after a clear must not have its gauge hidden by the last one's delay.
    StopAllRoutines();
    progressGauge->Init();
    progressGauge->Refresh(MyGameManager::Instance()->CurrentStageIndex);
    progressGauge->Activate();
    PositiveWordDisplayer::Instance()->canShow = true;
    panelSwitcher->SwitchPanel(PanelType::Title);
}

void UIManager::OnGameStart() {
    panelSwitcher->SwitchPanel(PanelType::InGame);
}

void UIManager::OnGameOver() {
    panelSwitcher->SwitchPanel(PanelType::GameOver);
}

// Hides the game-over panel without switching to another.
void UIManager::OnContinue() {
    panelSwitcher->HidePanel(PanelType::GameOver);
}

void UIManager::OnStageClear() {
    const MyGameManager& game = *MyGameManager::Instance();
    progressGauge->Refresh(game.CurrentStageIndex);
    RacePanel::Instance().SetActiveProgressUI(game.IsAvailableRace);
    // Between stages of a level the gauge stays up and no stage-clear screen opens.
    if (game.IsClearWithinLevel()) {
        return;
    }
    RacePanel::Instance().Interactable = false;
    // Leaves the full gauge in view for a moment. The delay runs on this component, so the
    // StopAllRoutines() in OnInitialized() can cancel it.
    StartRoutine(QuarryUtilities::QBUtilities::Delay(FullGaugeSeconds, [this] { progressGauge->Deactivate(); }));
    panelSwitcher->SwitchPanel(PanelType::StageClear);
}

// This and the getters below give an empty Ref if the panel in that place is of another type, so
// callers that cannot rely on the scene should test it.
Ref<TitlePanel> UIManager::GetTitlePanel() const {
    return dynamic_cast<TitlePanel*>(panelSwitcher->GetPanel(PanelType::Title));
}

Ref<InGamePanel> UIManager::GetInGamePanel() const {
    return dynamic_cast<InGamePanel*>(panelSwitcher->GetPanel(PanelType::InGame));
}

Ref<GameOverPanel> UIManager::GetGameOverPanel() const {
    return dynamic_cast<GameOverPanel*>(panelSwitcher->GetPanel(PanelType::GameOver));
}

Ref<StageClearPanel> UIManager::GetStageClearPanel() const {
    return dynamic_cast<StageClearPanel*>(panelSwitcher->GetPanel(PanelType::StageClear));
}

Ref<ChestSkinGetPanel> UIManager::GetChestSkinGetPanel() const {
    return dynamic_cast<ChestSkinGetPanel*>(panelSwitcher->GetPanel(PanelType::ChestSkinGet));
}

}  // namespace Cordial
