/*
 * Drives the game as a chain of routines. Start() waits for the remote configuration to succeed or
 * fail, BeginAfterFetch() then starts the base class's loop, and OneGame() plays a single attempt:
 * build the stage, offer what is owed, wait for the start, poll each frame for a clear or a loss,
 * and finish with the restart and its ad. The verdict lives in isGameOver and isStageClear, which
 * other objects may also set from outside and which Init() resets. ChangeLevel() breaks into this
 * chain at any point by stopping the routines and starting the loop afresh.
 */
#include "game/loop/MyGameManager.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "framework/config/RemoteConfigManager.h"
#include "framework/store/RateManager.h"
#include "framework/user/StageScoreManager.h"
#include "game/ads/MyAdManager.h"
#include "game/bonus/BonusTimeManager.h"
#include "game/camera/CameraSettings.h"
#include "game/challenge/ChallengeManager.h"
#include "game/collection/PuzzlePanel.h"
#include "game/loop/MyAnalyticsManager.h"
#include "game/loop/PositiveWordDisplayer.h"
#include "game/loop/UIManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFacade.h"
#include "game/race/RacePanel.h"
#include "game/roulette/RuletPanel.h"
#include "game/screens/InGamePanel.h"
#include "game/screens/StageClearPanel.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/windows/ChestSkinGetPanel.h"
#include "game/stage/StageData.h"
#include "game/stage/StageFacade.h"
#include "game/stage/StageGenerator.h"
#include "platform/Host.h"
#include "utility/core/MyPlayerPrefs.h"
#include "utility/feedback/MyVibrationManager.h"

namespace Cordial {

using RoverAvizuv::RemoteConfig::RemoteConfigManager;
using RoverAvizuv::StageSystem::StageScoreManager;
namespace MyPlayerPrefs = QuarryUtilities::MyPlayerPrefs;

namespace {

constexpr std::string_view KeyTestPlayID = "TestPlayID";
// Measured from the start of the wait for the fetch, so a slow fetch uses it up.
constexpr double ShortestStartUpSeconds = 0.75;
constexpr float ClearParticleDelay = 0.75f;
constexpr float ClearParticleSeconds = 0.5f;
constexpr float AdDelay = 0.1f;

// A ChallengeManager must exist before the first call, as the instance is dereferenced directly.
ChallengeManager& Challenge() {
    return *ChallengeManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(MyGameManager);

void MyGameManager::Describe(Fields& fields) {
    BaseGameManager::Describe(fields);
    fields.Require("player", Player).Require("stage", Stage).Require("cameraConroller", cameraController);
    fields.Require("ruletPanel", ruletPanel);
    fields.Add("testPlayID", testPlayID).Add("resetOnLaunch", resetOnLaunch);
    fields.Add("resetOnVariantTestPlay", resetOnVariantTestPlay);
    // Adds the inherited switches to this component's own fields, which is how the scene sets the
    // values used when the fetch fails.
    DescribeTuning(fields);
}

void MyGameManager::Awake() {
    BaseGameManager::Awake();
    // A second copy of the manager must not take over as host of the vibration patterns.
    if (IsInstance()) {
        QuarryUtilities::MyVibrationManager::Instance().SetPatternHost(*this);
    }
}

// Leaves out the base class's Start(), which BeginAfterFetch() calls once the switches are
// settled; calling it here would begin the loop with values that the fetch may still change.
void MyGameManager::Start() {
    Runtime::Host().screen.targetFrameRate = Time::TicksPerSecond;
    IsMoveCamera = false;
    // Both outcomes reach EndFetch(), so a failed fetch does not hold the game at its title. The
    // callbacks test a Ref because they may come after this manager is gone.
    RemoteConfigManager::Instance().AddFetchedForABTestEventListener(
        [self = Ref(this)] {
            if (self) {
                self->ApplyRemoteValues();
                self->EndFetch();
            }
        },
        [self = Ref(this)](RemoteConfigManager::Error) {
            if (self) {
                self->EndFetch();
            }
        });
    StartRoutine(BeginAfterFetch());
}

// Hands the fetched values to the systems that use them. It must run before EndFetch(), which
// applies the stage pattern whose id is set here.
void MyGameManager::ApplyRemoteValues() {
    const RemoteConfigManager& config = RemoteConfigManager::Instance();
    MyAdManager::Instance().SetClearAdCondition(config.GetFloat("ad_interval", 1),
                                                config.GetFloat("ad_reward_interval", 20));
    Stage->Generator->CurrentStagePatternID = config.GetString("stage_pattern_id", "V1.9-A");
    ReadTuning(config);
    ruletPanel->IsSpinAfterAd = config.GetBool("is_spin_after_ad", false);
    Wicker::SkinDataManager& skins = Wicker::SkinDataManager::Instance();
    skins.SkinViwerTypeId = config.GetInt("skinview_type_id", 0);
    skins.IsStepupPrice = config.GetBool("is_stepup_skinprice", false);
    BonusTimeManager& bonus = *BonusTimeManager::Instance();
    bonus.BonusTime = config.GetFloat("bonus_time_length", 180);
    bonus.IntervalTime = config.GetFloat("bonus_time_interval", 420);
    Challenge().IsAvailableChallengeMode = config.GetBool("is_available_challengemode", false);
    Challenge().ShouldShowRewardVideo = config.GetBool("challenge_start_by_reward", true);
}

void MyGameManager::EndFetch() {
    // The pattern goes in before the flag is raised, because BeginAfterFetch() may build the first
    // stage as soon as it sees the flag. After a failed fetch the generator keeps the id it had.
    Stage->Generator->ApplyStagePattern();
    isFetchEnded = true;
}

Routine MyGameManager::BeginAfterFetch() {
    const double fetchStartTime = Time::Now();
    co_await Until([this] { return isFetchEnded; });
    // Arms lateEndFetchEvent, which the next Init() invokes once.
    lateEndFetchInvoked = false;
    endFetchEvent.Invoke();
    BaseGameManager::Start();
    // Read only now, since the fetch may have changed the switch and the bonus times.
    if (IsAvailableBonusTime) {
        BonusTimeManager::Instance()->CheckStart();
    }

    // Not a routine, which an early ChangeLevel would stop, leaving the title covered for good.
    const double secondsLeft = std::max(fetchStartTime + ShortestStartUpSeconds - Time::Now(), 0.0);
    Sequence(*this).AppendInterval(static_cast<float>(secondsLeft)).AppendCallback([this] { IsInitialized = true; });
}

Routine MyGameManager::OneGame() {
    co_await WaitOutChallengeResult();
    Init();
    // What a closed game left owed or unshown is offered once, in the clear's order and one window at a time: the
    // piece, the wheel's or the gauge's reward, the chest's phone, and then the race's prize or the result of a race
    // whose time ran out while the game was closed. The rating prompt comes after them.
    const bool isFirstGame = !std::exchange(isOwedOffered, true);
    if (isFirstGame) {
        co_await PuzzlePanel::Instance().RevealUnshownPiece();
    }
    co_await uiManager->GetStageClearPanel()->SuggestOwedReward();
    if (isFirstGame) {
        OfferOwedSkin();
    }
    if (IsAvailableRace) {
        // The exchange empties raceAtStart as it is shown, so the next attempt does not show the
        // same outcome again.
        RacePanel::Instance().ShowOutcome(std::exchange(raceAtStart, {}), false, {});
        if (isFirstGame) {
            RacePanel::Instance().OfferUncollectedPrize();
        }
    }
    if (UseLevelSystem && uiManager->GetStageClearPanel()->IsShowRateWindow()) {
        RoverAvizuv::Store::Rate::RateManager::Instance().ShowRateDialog(false);
    }
    co_await SuggestStart();
    GameStart();

    bool isCleared = false;
    do {
        // A loss is looked for before the frame and a clear after it. Once a clear is found the
        // loss is no longer asked about, so a stage that is cleared and lost within the same frame
        // counts as cleared.
        while (!isCleared && !IsGameOver()) {
            co_await NextFrame();
            // Holds back the verdict while a challenge's result is on screen.
            co_await WaitOutChallengeResult();
            isCleared = IsStageClear();
        }
        if (isCleared) {
            StageClear();
            break;
        }
        GameOver();
        // MaxContinueCount() is 0 here, so with ContinueCount at 0 the test 0 < 0 fails and a loss
        // goes straight on to SuggestRestart().
        if (!CanContinue()) {
            break;
        }
        co_await SuggestContinue();
        if (isContinueRequested != ContinueRequestType::Continue) {
            MyAdManager::Instance().ShowStageClearInterstitial();
            co_return;
        }
        Continue();
    } while (!isFailedContinue);

    co_await SuggestRestart();
    // With the switch on, the ad is left to ShowAds() or ShowAdsAfterCameraPan().
    if (!IsAdAfterShowNextStage) {
        MyAdManager::Instance().ShowStageClearInterstitial();
    }
}

// Returns without spending a frame when no result is showing.
Routine MyGameManager::WaitOutChallengeResult() {
    while (Challenge().IsShowingResult()) {
        co_await NextFrame();
    }
}

void MyGameManager::Init() {
    BaseGameManager::Init();
    if (UseLevelSystem) {
        // Level 7 gives (7 - 1) % 4 = 2, the third stage of its displayed level.
        CurrentStageIndex = SaturatingAdd(CurrentLevel(), -1) % MaxStageIndex;
    }
    isChallengeStage = Challenge().IsChallengeMode;
    // Comes after the line above so that the challenge's own progress replaces the index derived
    // from the saved level.
    if (isChallengeStage) {
        CurrentStageIndex = Challenge().CurrentStageIndex;
    }
    if (!std::exchange(lateEndFetchInvoked, true)) {
        lateEndFetchEvent.Invoke();
    }
    // Needs CurrentStageIndex to be final, because the progress gauge is drawn from it.
    uiManager->OnInitialized();
    // Decided before the stage is built, as a running race frames it apart, and shown after what a closed game owes. A
    // result that a restarted loop left unshown is kept.
    if (IsAvailableRace) {
        if (const LevelRace::Outcome decided = RacePanel::Instance().Decide(false);
            decided.kind != LevelRace::Outcome::Unchanged) {
            raceAtStart = decided;
        }
    }
    Player->Init();
    Stage->Init();
    // Cleared after the player and stage are rebuilt, so a verdict left from the last attempt, or
    // set during the rebuilding, does not end the new one.
    isGameOver = isStageClear = IsSkipStage = isFailedContinue = false;
    RacePanel::Instance().SetActiveProgressUI(IsAvailableRace);
}

void MyGameManager::GameStart() {
    BaseGameManager::GameStart();
    Stage->OnGameStart();
    StageScoreManager::Default().StartStage(CurrentLevel());
}

void MyGameManager::GameOver() {
    BaseGameManager::GameOver();
    IsMoveCamera = false;
    Stage->OnGameEnd();
    StageScoreManager::Default().Fail(CurrentLevel());
}

// The order matters. The won skin and piece are recorded first, so they survive if the game closes
// during the celebration. The index rises before uiManager->OnStageClear(), which uses it to
// choose between a quick passage and the full screen. The saved level rises last, since the praise
// and the score both refer to the stage just cleared. Also called from StageSkip() after a loss.
void MyGameManager::StageClear() {
    CurrentState = GameState::StageClear;
    if (const Ref<InGamePanel> inGame = uiManager->GetInGamePanel()) {
        inGame->WithdrawSkip();
    }
    if (skinInfoInGetStage) {
        owedSkin.SetValue(skinInfoInGetStage->id);
    }
    if (Player->Controller->GotPuzzle) {
        PuzzlePanel::Instance().KeepWonPiece();
    }
    if (UseLevelSystem) {
        ++CurrentStageIndex;
    }
    // Returns early, so a challenge clear leaves the saved level and its score alone.
    if (isChallengeStage) {
        ClearChallengeStage();
        return;
    }
    if (!IsSkipStage) {
        PositiveWordDisplayer::Instance()->ShowWord();
    }
    uiManager->OnStageClear();
    IsMoveCamera = true;
    Stage->OnGameEnd();
    StageScoreManager::Default().Success(CurrentLevel(), 0, 0);
    currentLevel.SetValue(SaturatingAdd(CurrentLevel(), 1));
}

void MyGameManager::ClearChallengeStage() {
    IsMoveCamera = true;
    Stage->OnGameEnd();
    // The fourth clear brings the challenge's count from 3 to 4, which equals MaxStageIndex and
    // completes it.
    if (++Challenge().CurrentStageIndex == MaxStageIndex) {
        Challenge().CompleteChallengeMode();
    }
}

bool MyGameManager::IsClearWithinLevel() const {
    // Relies on StageClear() having raised the index: clears of the first three stages leave 1 to
    // 3, and the fourth leaves 4, which is not below MaxStageIndex.
    return isChallengeStage || (UseLevelSystem && CurrentStageIndex < MaxStageIndex);
}

Routine MyGameManager::SuggestRestart() {
    // The index is also below MaxStageIndex after a loss, so the state has to be tested too, or a
    // loss would be celebrated.
    if (IsClearWithinLevel() && CurrentState != GameState::GameOver) {
        co_await CelebrateWithinLevel();
    } else {
        co_await BaseGameManager::SuggestRestart();
    }
    co_await ShowAds();
}

bool MyGameManager::ShowsAdsOnlyOnCompletion() const {
    return ShowAdType == ShowAdTypeCompletedOnly && CurrentLevel() <= MyAdManager::MaxLevelToShowAdsBeforeCamaeraPan;
}

Routine MyGameManager::ShowAds() {
    // Under the completed-only setting, the index equals MaxStageIndex just after a displayed
    // level's fourth clear, so the three clears before it bring no ad here.
    const bool isDue = ShowAdsBeforeCameraPan || (ShowsAdsOnlyOnCompletion() && CurrentStageIndex == MaxStageIndex);
    if (!isDue || uiManager->GetStageClearPanel()->IsShowRateWindow()) {
        co_return;
    }
    co_await Seconds(AdDelay);
    // The ad may end after this routine has been stopped.
    const auto waitingforAd = std::make_shared<bool>(true);
    // The callback shares ownership of the flag instead of referring to a local, because
    // ChangeLevel() can destroy this routine's frame while the ad is still open.
    MyAdManager::Instance().ShowStageClearInterstitial([waitingforAd] { *waitingforAd = false; });
    while (*waitingforAd) {
        co_await NextFrame();
    }
}

void MyGameManager::ShowAdsAfterCameraPan() const {
    // The first two tests rule out the settings under which ShowAds() decides about the ad, so the
    // two do not both ask for it after one clear.
    if (!ShowAdsBeforeCameraPan && !ShowsAdsOnlyOnCompletion() &&
        !uiManager->GetStageClearPanel()->IsShowRateWindow()) {
        MyAdManager::Instance().ShowStageClearInterstitial();
    }
}

Routine MyGameManager::CelebrateWithinLevel() {
    co_await Seconds(ClearParticleDelay);
    uiManager->GetStageClearPanel()->ShowClearParticle();
    co_await Seconds(ClearParticleSeconds);
    if (skinInfoInGetStage) {
        const Ref<ChestSkinGetPanel> chestPanel = uiManager->GetChestSkinGetPanel();
        chestPanel->Activate();
        co_await chestPanel->SuggestGetSkin(true);
    }
    if (IsAvailablePuzzle && Player->Controller->GotPuzzle) {
        uiManager->showPhoneSkinWindowEvent.Invoke();
        // Lets the piece finish its flight before it is revealed.
        co_await Seconds(PuzzlePanel::PieceFlightSeconds);
        co_await PuzzlePanel::Instance().RevealWonPiece();
    }
}

void MyGameManager::SettleOwedSkin(const SkinInfo& skin) {
    // Comparing ids keeps the debt when the window was for another phone.
    if (skin.id == owedSkin.GetValue()) {
        owedSkin.SetValue(NoOwedSkin);
    }
}

// Drops the debt if the skin no longer exists or is already unlocked. Otherwise the debt stays
// saved while the window is open, and SettleOwedSkin() removes it.
void MyGameManager::OfferOwedSkin() {
    const int id = owedSkin.GetValue();
    if (id == NoOwedSkin) {
        return;
    }
    const Wicker::SkinDataManager& skins = Wicker::SkinDataManager::Instance();
    const SkinInfo* skin = skins.GetInfo(SkinGroup::Phone, id);
    if (!skin || skins.IsUnlocked(SkinGroup::Phone, id)) {
        owedSkin.SetValue(NoOwedSkin);
        return;
    }
    skinInfoInGetStage = skin;
    uiManager->GetChestSkinGetPanel()->OfferInTurn(true);
}

int MyGameManager::CurrentDisplayLevel() const {
    // Levels 1 to 4 show as 1, and level 5 gives (5 - 1) / 4 + 1 = 2.
    return UseLevelSystem ? SaturatingAdd(CurrentLevel(), -1) / MaxStageIndex + 1 : CurrentLevel();
}

// Panning only holds back the question to the stage; a loss already recorded is still returned.
bool MyGameManager::IsGameOver() {
    // The plugs of a stage that the camera has not reached yet are out of view through no fault of the player's.
    if (!Stage->Generator->IsPanning() && Stage->Generator->CurrentStage->IsGameOver()) {
        isGameOver = true;
    }
    return isGameOver;
}

void MyGameManager::OnGameOver(const Component& cause) {
    if (!Stage->Generator->IsLeftBehind(cause.Owner())) {
        isGameOver = true;
    }
}

bool MyGameManager::IsStageClear() {
    if (Stage->Generator->CurrentStage->IsClear()) {
        isStageClear = true;
    }
    return isStageClear;
}

void MyGameManager::StageSkip() {
    MyAnalyticsManager::Instance().SendSkipStageEvent();
    isStageClear = IsSkipStage = true;
    // During play the flag is enough, as OneGame() finds it at its next poll. After a loss that
    // polling has ended, so the clear is carried out from here.
    if (CurrentState == GameState::GameOver) {
        StageClear();
    }
}

void MyGameManager::ChangeLevel(int level) {
    IsMoveCamera = false;
    // Saved before the loop restarts, because Init() derives the stage from the saved level.
    currentLevel.SetValue(level);
    // Before the loop has begun, the start-up must go on: it will begin with this level.
    if (uiManager) {
        StopAllRoutines();
        StartRoutine(GameLoop());
    }
}

void MyGameManager::Retry() {
    MyAnalyticsManager::Instance().SendPlayAgainEvent();
    MyAdManager::Instance().ShowStageClearInterstitial();
    ChangeLevel(CurrentLevel());
}

void MyGameManager::GotoBackLevel() {
    ChangeLevel(SaturatingAdd(CurrentLevel(), -1));
}

void MyGameManager::GotoNextLevel() {
    ChangeLevel(SaturatingAdd(CurrentLevel(), 1));
}

// Compares the id saved by SaveTestPlayID() with the scene's. With nothing saved, "none" stands
// in, so any other testPlayID counts as a new variant until it is saved.
bool MyGameManager::ResetOnLaunch() const {
    return Runtime::Host().device.isDebugBuild &&
           (resetOnLaunch ||
            (resetOnVariantTestPlay && MyPlayerPrefs::LoadString(KeyTestPlayID, "none") != testPlayID));
}

void MyGameManager::SaveTestPlayID() const {
    if (Runtime::Host().device.isDebugBuild) {
        MyPlayerPrefs::SaveString(KeyTestPlayID, testPlayID);
    }
}

}  // namespace Cordial
