#pragma once

#include "game/screens/ContinueRequestType.h"
#include "utility/core/RegisterParameter.h"
#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial {

class UIManager;

enum class GameState { Ready, InGame, GameOver, StageClear };

/// Plays one attempt after another for as long as the scene lives, and keeps the saved level. T fills in the hooks.
template <class T>
class BaseGameManager : public QuarryUtilities::SingletonMonobehaviour<T> {
public:
    static constexpr const char* LevelKey = "CurrentLevel";

    void Start() override;

    /// Counts stages from 1, however many of them make a displayed level.
    int CurrentLevel() const { return currentLevel.GetValue(); }
    bool CanContinue() const { return MaxContinueCount() < 0 || ContinueCount < MaxContinueCount(); }
    virtual bool IsGameOver() = 0;

    GameState CurrentState = GameState::Ready;
    int ContinueCount = 0;

protected:
    /// Below 0 for no limit.
    virtual int MaxContinueCount() const = 0;
    virtual Routine OneGame() = 0;
    virtual void Init();
    virtual void GameStart();
    virtual void GameOver();
    virtual void Continue();
    virtual void StageClear() {}
    virtual Routine SuggestStart();
    virtual Routine SuggestRestart();
    virtual Routine SuggestContinue();

    Routine GameLoop();

    QuarryUtilities::RegisterIntParameter currentLevel{LevelKey, 1};
    Ref<UIManager> uiManager;  ///< Empty until the loop has begun.
    ContinueRequestType isContinueRequested = ContinueRequestType::Continue;
};

}  // namespace Cordial
