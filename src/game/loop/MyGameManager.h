#pragma once

#include "game/loop/BaseGameManager.h"
#include "game/loop/GameTuning.h"
#include "game/race/LevelRace.h"
#include "utility/core/MyUnityEvent.h"

namespace Cordial {

class CameraSettings;
class PlayerFacade;
class RuletPanel;
class StageFacade;
struct SkinInfo;

/// Runs the puzzle: it waits for the remote configuration, then builds, starts and ends one stage after another.
class MyGameManager : public BaseGameManager<MyGameManager>, public GameTuning {
public:
    static constexpr int MaxStageIndex = 4;  ///< Stages in a displayed level.

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    int CurrentDisplayLevel() const;
    bool IsBossLevel() const { return CurrentStageIndex == MaxStageIndex - 1; }
    // Once either is true, it stays so for the rest of the attempt.
    bool IsGameOver() override;
    bool IsStageClear();
    /// Asked after a clear: the next stage follows without the stage-clear screen.
    bool IsClearWithinLevel() const;

    /// Loses the attempt, unless the cause stands on the stage that the camera is panning away from: that one stands on
    /// until the pan ends, and whatever goes on there cannot lose the stage ahead.
    void OnGameOver(const Component& cause);
    void StageSkip();
    /// Cuts the attempt short, with every routine that runs on this manager, and begins one of the given level.
    void ChangeLevel(int level);
    void Retry();
    void GotoBackLevel();
    void GotoNextLevel();
    /// Asks for the stage-clear interstitial, unless its place is before the pan or the rating prompt is due.
    void ShowAdsAfterCameraPan() const;

    /// Whether a tester's saves are to be dropped; never in a release build.
    bool ResetOnLaunch() const;
    void SaveTestPlayID() const;

    Ref<PlayerFacade> Player;
    Ref<StageFacade> Stage;
    Ref<CameraSettings> cameraController;

    bool IsInitialized = false;  ///< The start-up wait is over, and the first stage may be shown.
    bool IsMoveCamera = false;   ///< The last attempt ended with a clear.
    bool IsSkipStage = false;
    int CurrentStageIndex = 0;  ///< Within the displayed level; MaxStageIndex right after its last clear.
    const SkinInfo* skinInfoInGetStage = nullptr;  ///< A phone skin that was won on this stage.
    /// A chest's phone skin is saved as owed at the clear that wins it, until its window grants or declines it, so that
    /// a game closed before then offers it again at its next launch, once. A window for any other phone, such as a
    /// finished category's, leaves it owed.
    void SettleOwedSkin(const SkinInfo& skin);

    QuarryUtilities::MyUnityEvent<> endFetchEvent;      ///< The switches are settled, and the loop is about to begin.
    QuarryUtilities::MyUnityEvent<> lateEndFetchEvent;  ///< In the first attempt, before its screen and its stage.

protected:
    int MaxContinueCount() const override { return 0; }
    Routine OneGame() override;
    void Init() override;
    void GameStart() override;
    void GameOver() override;
    void StageClear() override;
    Routine SuggestRestart() override;

private:
    void ApplyRemoteValues();
    void EndFetch();
    Routine BeginAfterFetch();
    Routine WaitOutChallengeResult();
    void ClearChallengeStage();
    Routine CelebrateWithinLevel();
    /// Offers the chest's phone skin that a clear of an earlier run won and no window has yet granted or declined.
    void OfferOwedSkin();
    bool ShowsAdsOnlyOnCompletion() const;
    /// The interstitial before the camera pans; it ends when the ad does.
    Routine ShowAds();

    Ref<RuletPanel> ruletPanel;
    std::string testPlayID;
    bool resetOnLaunch = false;
    bool resetOnVariantTestPlay = false;

    bool isFetchEnded = false;
    bool lateEndFetchInvoked = false;
    bool isFailedContinue = false;
    bool isChallengeStage = false;  ///< Holds for the whole attempt, also once the challenge's time is up.
    bool isGameOver = false;
    bool isStageClear = false;
    bool isOwedOffered = false;      ///< What an earlier run left owed, in this run.
    LevelRace::Outcome raceAtStart;  ///< What the attempt's start did to the race, until it is shown.
    static constexpr int NoOwedSkin = -1;
    /// The id of the phone skin owed, or NoOwedSkin.
    QuarryUtilities::RegisterIntParameter owedSkin{"OwedChestSkin", NoOwedSkin};
};

extern template class BaseGameManager<MyGameManager>;

}  // namespace Cordial
