/*
 * Carries a challenge from its offer or menu through an ad, its stages and its result, back to
 * normal play. Begin raises the mode flag, a time-out or completion lowers it and raises the
 * result flag, and resuming or leaving ends the result. The window opened for the offer, or by
 * Begin for a start from the menu, stays open across all these steps until the offer is declined
 * or normal play returns.
 */
#include "game/challenge/ChallengeManager.h"

#include "engine/assets/Fields.h"
#include "engine/ui/WindowQueue.h"
#include "game/ads/MyAdManager.h"
#include "game/challenge/ChallengeData.h"
#include "game/challenge/ChallengeMenu.h"
#include "game/challenge/ChallengePanels.h"
#include "game/challenge/ChallengeTimer.h"
#include "game/loop/MyAnalyticsManager.h"
#include "game/loop/MyGameManager.h"
#include "platform/Log.h"
#include "utility/coins/MyUserDataManager.h"

namespace Cordial {
namespace {

// Asks for the level that is already current, so entering or leaving a challenge does not itself
// advance the player.
void RestartLoop() {
    MyGameManager& game = *MyGameManager::Instance();
    game.ChangeLevel(game.CurrentLevel());
}

}  // namespace

REGISTER_COMPONENT(ChallengeManager);

void ChallengeManager::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Require("menu", menu).Require("startPanel", startPanel);
    fields.Require("failedPanel", failedPanel).Require("completedPanel", completedPanel);
    fields.Require("ChallengeDataList", ChallengeDataList);
    fields.Add("IsAvailableChallengeMode", IsAvailableChallengeMode);
    fields.Add("ShouldShowRewardVideo", ShouldShowRewardVideo);
}

void ChallengeManager::Init(AssetRef<ChallengeData> data) {
    // CurrentData is set when the window opens, not when it is queued, so a waiting offer cannot
    // replace the challenge being played.
    WindowQueue::Current().Open(*this, [this, data = std::move(data)] {
        CurrentData = data;
        menu->Deactivate();
        startPanel->Activate();
    });
}

void ChallengeManager::DeclineOffer() {
    WindowQueue::Current().Close(*this);
}

void ChallengeManager::ShowMenu() {
    menu->Activate();
}

void ChallengeManager::StartChallengeMode() {
    menu->Deactivate();
    // The ad finishes later, perhaps after the scene has gone, so the callback checks its
    // reference before use.
    const auto begin = [self = Ref(this)] {
        if (self) {
            self->Begin();
        }
    };
    if (ShouldShowRewardVideo) {
        Log::Debug("start reward ad");
        MyAdManager::Instance().ShowRewardVideo("ChallengeStart", begin, [self = Ref(this)] {
            if (self) {
                self->DeclineOffer();
            }
        });
    } else {
        MyAdManager::Instance().ShowChallengeModeInterstitial(begin);
    }
}

void ChallengeManager::Begin() {
    // Held from the offer, if there was one, until normal play goes on.
    if (WindowQueue& windows = WindowQueue::Current(); !windows.Has(*this)) {
        windows.Open(*this, {});
    }
    // The flag and the index are set before the restart, so a stage looked up during it is the
    // challenge's first.
    IsChallengeMode = true;
    CurrentStageIndex = 0;
    RestartLoop();
    ChallengeTimer::Instance()->OnStart();
    CurrentChallengeID = CurrentData->ID;
    MyAnalyticsManager::Instance().SendOnStartChallengeEvent(CurrentChallengeID);
}

// The window stays open and CurrentStageIndex is untouched, which lets ResumeChallengeMode go on
// from the same stage.
void ChallengeManager::FailedChallengeMode() {
    MyAnalyticsManager::Instance().SendOnFailedChallengeEvent(CurrentChallengeID);
    failedPanel->Activate();
    IsChallengeMode = false;
    isShowingResult = true;
}

void ChallengeManager::CompleteChallengeMode() {
    MyAnalyticsManager::Instance().SendOnClearChallengeEvent(CurrentChallengeID);
    IsChallengeMode = false;
    isShowingResult = true;
    ChallengeTimer::Instance()->OnClear();
    // The completion and its coins are saved in the tick of the last clear, with the best time; the panel's button only
    // presents the coins, so closing the game on the panel loses none of it.
    const int coins = CurrentData->CoinsToWin();
    // The coins were read before this sets the flag, since CoinsToWin gives 0 afterwards. A first
    // completion worth 1000 banks 1000; a repeat banks nothing and shows 0.
    if (!CurrentData->Completion().GetValue()) {
        CurrentData->Completion().SetValue(true);
        QuarryUtilities::MyUserDataManager::Instance()->BankCoin(coins);
    }
    completedPanel->Show(coins);
}

void ChallengeManager::ResumeChallengeMode(float extraTime) {
    IsChallengeMode = true;
    isShowingResult = false;
    ChallengeTimer::Instance()->AddExtraTime(extraTime);
}

void ChallengeManager::ReturnToNormalPlay() {
    isShowingResult = false;
    // IsChallengeMode is already false here, cleared by the result. The loop restarts before the
    // window closes, so waiting windows come after the change.
    RestartLoop();
    WindowQueue::Current().Close(*this);
}

AssetRef<StageData> ChallengeManager::GetCurrentStageData() const {
    // With four stages, indices 0 to 3 give a stage and 4 gives null.
    const bool hasStage = CurrentData && CurrentStageIndex < std::ssize(CurrentData->stageData);
    return hasStage ? CurrentData->stageData[CurrentStageIndex] : nullptr;
}

AssetRef<ChallengeData> ChallengeManager::GetCurrentUnlockChallenge() const {
    const int clearedStages = SaturatingAdd(MyGameManager::Instance()->CurrentLevel(), -1);
    // The match is exact, so a challenge is found at one level only: UnlockLevel 20 matches at
    // level 21, and no longer at 22.
    const auto found = std::ranges::find(ChallengeDataList, clearedStages, &ChallengeData::UnlockLevel);
    return found == ChallengeDataList.end() ? nullptr : *found;
}

bool ChallengeManager::HasNotPlayChallenge() const {
    // The lock is tested first, so a locked challenge's record is not read; an unlocked one must
    // have had its Init.
    return std::ranges::any_of(ChallengeDataList,
                               [](const auto& data) { return data->IsUnlocked() && !data->Completion().GetValue(); });
}

}  // namespace Cordial
