/*
 * Start fetches the UI manager and launches a loop that plays one game after another. The state
 * methods record the phase and tell the UI manager about it, while the Suggest routines hand
 * control to a panel and resume when it has finished. They rely on uiManager, so it has to be set
 * before the loop starts.
 */
#include "game/loop/BaseGameManager.h"

#include "game/ads/MyAdManager.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/UIManager.h"
#include "game/screens/GameOverPanel.h"
#include "game/screens/StageClearPanel.h"
#include "game/screens/TitlePanel.h"

namespace Cordial {

template <class T>
void BaseGameManager<T>::Start() {
    QuarryUtilities::SingletonMonobehaviour<T>::Start();
    uiManager = UIManager::Instance();
    // StartRoutine comes from a base class that depends on T, so the compiler finds it only
    // through this.
    this->StartRoutine(GameLoop());
}

template <class T>
Routine BaseGameManager<T>::GameLoop() {
    while (true) {
        co_await OneGame();
    }
}

template <class T>
void BaseGameManager<T>::Init() {
    CurrentState = GameState::Ready;
    ContinueCount = 0;
    isContinueRequested = ContinueRequestType::Continue;
}

template <class T>
void BaseGameManager<T>::GameStart() {
    CurrentState = GameState::InGame;
    uiManager->OnGameStart();
}

template <class T>
void BaseGameManager<T>::GameOver() {
    CurrentState = GameState::GameOver;
    uiManager->OnGameOver();
}

template <class T>
void BaseGameManager<T>::Continue() {
    ++ContinueCount;
    uiManager->OnContinue();
}

template <class T>
Routine BaseGameManager<T>::SuggestStart() {
    return uiManager->GetTitlePanel()->SuggestGameStart();
}

// Picks the panel by the state that the last game left behind; in other states the routine ends at
// once without asking.
template <class T>
Routine BaseGameManager<T>::SuggestRestart() {
    if (CurrentState == GameState::StageClear) {
        co_await uiManager->GetStageClearPanel()->SuggestRestart();
    } else if (CurrentState == GameState::GameOver) {
        co_await uiManager->GetGameOverPanel()->SuggestRestart();
    }
}

template <class T>
Routine BaseGameManager<T>::SuggestContinue() {
    co_await uiManager->GetGameOverPanel()->SuggestContinue(
        [this](ContinueRequestType answer) { isContinueRequested = answer; });
    // The panel's callback has stored the answer by the time the wait ends. Any answer but
    // Continue brings up the game over advertisement.
    if (isContinueRequested != ContinueRequestType::Continue) {
        MyAdManager::Instance().ShowGameOverInterstitial();
    }
}

// The template bodies are in this source file, so they are instantiated here for the one manager
// in use. Another manager type needs a line of its own, or its calls will not link.
template class BaseGameManager<MyGameManager>;

}  // namespace Cordial
