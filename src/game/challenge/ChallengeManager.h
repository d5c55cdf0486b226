#pragma once

#include "engine/assets/Assets.h"
#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial {

class ChallengeData;
class ChallengeMenu;
class CompletedChallengePanel;
class FailedChallengePanel;
class StageData;
class SuggestStartChallengePanel;

/// Starts and ends the challenges: four stages against the clock, played in place of the saved level. From its offer,
/// or its start, until normal play goes on, a challenge stands as one window, and the others wait.
class ChallengeManager : public QuarryUtilities::SingletonMonobehaviour<ChallengeManager> {
public:
    void Describe(Fields& fields) override;

    /// Offers the challenge, once the windows before it have closed.
    void Init(AssetRef<ChallengeData> data);
    /// Lets the windows that wait behind the offer open.
    void DeclineOffer();
    void ShowMenu();
    /// Starts CurrentData after its ad; a video that grants nothing starts nothing.
    void StartChallengeMode();
    void FailedChallengeMode();
    void CompleteChallengeMode();
    /// Goes on after a time-out, on the same stage.
    void ResumeChallengeMode(float extraTime);
    void ReturnToNormalPlay();

    /// Null when no challenge is chosen, or its last stage is cleared.
    AssetRef<StageData> GetCurrentStageData() const;
    /// The one that the stage just cleared has unlocked, if any.
    AssetRef<ChallengeData> GetCurrentUnlockChallenge() const;
    bool HasNotPlayChallenge() const;
    /// From a time-out or a completion until the player goes on or leaves. The game loop stands still meanwhile.
    bool IsShowingResult() const { return isShowingResult; }

    std::vector<AssetRef<ChallengeData>> ChallengeDataList;
    bool IsAvailableChallengeMode = false;
    bool ShouldShowRewardVideo = true;  ///< Otherwise a start costs an interstitial.
    bool IsChallengeMode = false;
    AssetRef<ChallengeData> CurrentData;
    int CurrentStageIndex = 0;
    int CurrentChallengeID = 0;

private:
    void Begin();

    Ref<ChallengeMenu> menu;
    Ref<SuggestStartChallengePanel> startPanel;
    Ref<FailedChallengePanel> failedPanel;
    Ref<CompletedChallengePanel> completedPanel;
    bool isShowingResult = false;
};

}  // namespace Cordial
