/*
 * Runs what follows a stage, from the clear to the last offer. SuggestRestart is the main path:
 * Decide settles and saves points, coins and the race at once, then the bursts, won items, panel,
 * buttons, coin flight and offers follow in turn. The later steps receive the resulting Clear and
 * read it instead of rolling or asking again. SuggestOwedReward hands out a prize or a full gauge
 * that is still waiting, and SuggestSkipped picks a plain pause or the main path. Activate turns
 * swipes off and Deactivate turns them on again, so the two belong together.
 */
#include "game/screens/StageClearPanel.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/ui/WindowQueue.h"
#include "framework/promotion/CrossPromotionAdManager.h"
#include "framework/promotion/CrossPromotionAdPlayer.h"
#include "framework/store/RateManager.h"
#include "game/ads/MyAdManager.h"
#include "game/bonus/BonusTimeManager.h"
#include "game/challenge/ChallengeManager.h"
#include "game/collection/PuzzlePanel.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/UIManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFacade.h"
#include "game/race/RacePanel.h"
#include "game/roulette/RuletPanel.h"
#include "game/screens/NotificationAnimation.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/StageClearPointGauge.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/windows/GetSkinWindow.h"
#include "game/skins/windows/PhoneSkinGetWindow.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/easing/Easing.h"
#include "utility/easing/MyAnimationCurves.h"
#include "utility/feedback/AudioManager.h"
#include "utility/feedback/MomentParticle.h"
#include "utility/input/SwipeGetter.h"
#include "utility/routines/QBUtilities.h"
#include "utility/ui/UGUIButton.h"
#include "utility/ui/UIText.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

/// Both bounds can be drawn.
struct CoinRange {
    int least;
    int most;

    // Range leaves out its upper bound, hence the one added.
    int Roll() const { return Random::Shared().Range(least, most + 1); }
};

constexpr CoinRange StageCoins{15, 34};
constexpr CoinRange LevelCoins{45, 59};
constexpr CoinRange LevelCoinsWithIsland{50, 59};
constexpr CoinRange CoinStageExtra{15, 24};
constexpr int BonusCoinFactor = 2;
constexpr int PointsBeforeFirstSkin = 17;
constexpr int LastLevelWithoutPromotion = 7;
constexpr int LevelPointFactor = 3;
constexpr std::array RateLevels{14, 21, 49};
constexpr std::array RateLevelsWithoutLevelSystem{14, 21, 51};
constexpr float CompletedVolume = 0.3f;
constexpr float MessageSwell = 0.6f;

// Seconds, in the order in which they pass.
constexpr float FirstBurstDelay = 0.4f;
constexpr float SecondBurstDelay = 0.1f;
constexpr float PanelDelay = 0.65f;
// 0.4 + 0.1 + 0.65 = 1.15 seconds from the clear to the panel, when no won item comes between.
constexpr float CelebrationSeconds = FirstBurstDelay + SecondBurstDelay + PanelDelay;
constexpr float ClearParticleDelay = 1;
constexpr float LevelMessageSeconds = 0.75f;
constexpr float StageMessageSeconds = 0.3f;
constexpr float ButtonDelay = 0.5f;
constexpr float RewardScaleSeconds = 0.3f;
constexpr float RewardLeadSeconds = 0.25f;
constexpr float NextButtonDelay = 0.55f;
constexpr float NextButtonFadeSeconds = 0.5f;
constexpr float SkippedSeconds = 2;
constexpr float ClosingSeconds = 0.3f;
constexpr float BonusButtonDelay = 1.25f;
constexpr float BonusButtonSeconds = 0.3f;

MyGameManager& Game() {
    return *MyGameManager::Instance();
}

int RollCoins() {
    const CoinRange& levelCoins = Game().IsAvailableZarodiva ? LevelCoinsWithIsland : LevelCoins;
    const int coins = (Game().UseLevelSystem ? levelCoins : StageCoins).Roll();
    // The extra is a second roll on top: without the level system, a coin stage pays from 15 + 15
    // = 30 to 34 + 24 = 58.
    return coins + (StageGenerator::Instance()->CurrentStage->IsCoinStage ? CoinStageExtra.Roll() : 0);
}

Routine ReportRace(LevelRace::Outcome outcome) {
    // The race's panel may close after this routine has been stopped.
    const auto isClosed = std::make_shared<bool>(false);
    // Unchanged is taken to mean that no panel has opened, so there is no closing to wait for.
    if (RacePanel::Instance().ShowOutcome(outcome, true, [isClosed] { *isClosed = true; }) != RacePanel::Unchanged) {
        co_await Until([&] { return *isClosed; });
    }
}

void OfferUnlockedChallenge() {
    ChallengeManager& challenges = *ChallengeManager::Instance();
    if (const auto unlocked = challenges.GetCurrentUnlockChallenge(); unlocked && challenges.IsAvailableChallengeMode) {
        challenges.Init(unlocked);
    }
}

}  // namespace

/// What is decided, and saved, in the clear's own tick; the screen only shows it.
struct StageClearPanel::Clear {
    bool isSkipped = false;
    // The plain roll, which is also the base of the video's reward.
    int coins = 0;
    int bonusCoins = 0;  ///< What bonus time adds; the video multiplies only the rest.
    bool isBonus = false;
    // True while a background skin is still locked; without one there is nothing for the gauge to
    // lead to.
    bool earnsPoints = false;
    bool fillsGauge = false;  ///< By these points, however far the gauge has shown them.
    // Equal to pointsAfter when nothing is earned.
    int pointsBefore = 0;
    int pointsAfter = 0;
    // Keeps its default for a skipped stage or when the race is not available.
    LevelRace::Outcome race;

    int Banked() const { return coins + bonusCoins; }
};

REGISTER_COMPONENT(StageClearPanel);

void StageClearPanel::Describe(Fields& fields) {
    GameStatePanel::Describe(fields);
    fields.Require("nextButton", nextButton).Require("nextButtonGroup", nextButtonGroup);
    fields.Require("rewardButton", rewardButton).Require("rewardCoinNumText", rewardCoinNumText);
    fields.Add("rewardCoinRate", rewardCoinRate).Require("bonusTimeIcon", bonusTimeIcon);
    fields.Require("startBonusTimePanel", startBonusTimePanel).Require("startBonusTimeButton", startBonusTimeButton);
    fields.Require("coinRow", coinRow).Require("coinNum", coinNum);
    fields.Require("pointGauge", pointGauge).Require("message", message);
    fields.Require("crossPromotionAdPlayer", crossPromotionAdPlayer);
    fields.Require("getSkinWindow", getSkinWindow).Require("phoneSkinGetWindow", phoneSkinGetWindow);
    fields.Require("ruletPanel", ruletPanel);
    fields.Require("clearParticle", clearParticle).Require("particles", particles);
}

void StageClearPanel::Awake() {
    GameStatePanel::Awake();
    nextButton->AddListener(*this, ScreenEffects::PlayTapSound);
    rewardButton->AddListener(*this, ScreenEffects::PlayTapSound);
}

void StageClearPanel::Activate() {
    // The base class is not activated here: the panel itself appears in ShowClearPanel, once the
    // celebration is over.
    SwipeGetter::Instance()->CanTouch = false;
}

void StageClearPanel::Deactivate() {
    clearParticle->SetActive(false);
    startBonusTimePanel->SetActive(false);
    SwipeGetter::Instance()->CanTouch = true;
    crossPromotionAdPlayer->Hide();
    GameStatePanel::Deactivate();
}

void StageClearPanel::ShowClearParticle() {
    // The list needs at least four entries: the first two are played in SuggestRestart, these two
    // here.
    particles[2]->Play();
    particles[3]->Play();
}

void StageClearPanel::HideButton() {
    nextButton->Owner().SetActive(false);
    rewardButton->Owner().SetActive(false);
}

bool StageClearPanel::IsShowRateWindow() const {
    // Both lists must keep the same length, since the conditional needs a single array type.
    const auto& levels = Game().UseLevelSystem ? RateLevels : RateLevelsWithoutLevelSystem;
    return std::ranges::count(levels, Game().CurrentLevel()) > 0;
}

int StageClearPanel::CalculatePointsForGauge() const {
    const bool hasSkin = MyUserDataManager::Instance()->IsEarnedRewardSkin();
    const std::int64_t points = hasSkin ? Game().GetPointGaugeNum : PointsBeforeFirstSkin;
    // Multiplied in 64 bits and then cut to the range of int, so a large configured value cannot
    // wrap. Before the first skin the level system gives 17 * 3 = 51.
    return Saturate<int>(Game().UseLevelSystem ? points * LevelPointFactor : points);
}

bool StageClearPanel::WillPointMax() const {
    // Compares with the room left instead of adding, because points near the limit of int would
    // overflow the sum. With 30 points of room, 51 fill the gauge and 17 do not.
    return CalculatePointsForGauge() >= StageClearPointGauge::Max - pointGauge->CurrentPoint();
}

StageClearPanel::Clear StageClearPanel::Decide() {
    Clear clear{.isSkipped = Game().IsSkipStage};
    clear.pointsBefore = clear.pointsAfter = pointGauge->CurrentPoint();
    // A skipped stage earns nothing: no points, no coins, and no step in the race.
    if (clear.isSkipped) {
        return clear;
    }
    clear.earnsPoints = Wicker::SkinDataManager::Instance().GetLockedSkin(SkinGroup::Background, false) != nullptr;
    // Has to be asked before SavePoints, which changes the current point that WillPointMax
    // measures from.
    clear.fillsGauge = clear.earnsPoints && WillPointMax();
    if (clear.earnsPoints) {
        pointGauge->SavePoints(CalculatePointsForGauge());
        clear.pointsAfter = pointGauge->CurrentPoint();
    }
    clear.coins = RollCoins();
    clear.isBonus = BonusTimeManager::Instance()->IsBonusTime();
    // A roll of 20 brings 40 more in bonus time, so 60 are banked.
    clear.bonusCoins = clear.isBonus ? BonusCoinFactor * clear.coins : 0;
    // Credited now, and flown into the counter once the player has chosen.
    MyUserDataManager::Instance()->BankCoin(clear.Banked());
    if (Game().IsAvailableRace) {
        clear.race = RacePanel::Instance().Decide(true);
    }
    return clear;
}

Routine StageClearPanel::SuggestRestart() {
    const bool hasWinnings = Game().skinInfoInGetStage || Game().Player->Controller->GotPuzzle;
    // Comes before the first wait: if the routine is stopped during the show, the coins and points
    // are already saved.
    const Clear decided = Decide();
    co_await Seconds(FirstBurstDelay);
    particles[0]->Play();
    co_await Seconds(SecondBurstDelay);
    particles[1]->Play();
    co_await Seconds(PanelDelay);
    if (hasWinnings) {
        co_await ShowPhoneSkinWindow();
    }

    const Clear clear = ShowClearPanel(decided);
    StartRoutine(QBUtilities::Delay(ClearParticleDelay, [this] { clearParticle->SetActive(true); }));
    AudioManager::Instance()->PlayOneShot("Completed", CompletedVolume, 1);
    // The gauge fills while the message swells; both stop if the panel is hidden first.
    const RoutineHandle filling = clear.earnsPoints ? StartRoutine(AddPoints(clear)) : RoutineHandle();
    const RoutineHandle swelling = StartRoutine(ScaleMessageIn());
    if (clear.isSkipped) {
        // The loop goes on this long after the clear, or after what the stage won has been handed out.
        co_await Seconds(hasWinnings ? SkippedSeconds : SkippedSeconds - CelebrationSeconds);
        co_return;
    }
    co_await swelling;
    if (clear.fillsGauge && Game().IsAvailableRulet) {
        // The gauge is seen to fill before the wheel opens, and is emptied through the callback.
        co_await filling;
        co_await ruletPanel->SuggestSpin([this] { pointGauge->Empty(); });
        pointGauge->HideText();
    }
    co_await Seconds(ButtonDelay);

    // The player may choose while the buttons are still coming in.
    StartRoutine(BringInButtons());
    bool isRewarded = false;
    // Runs beside BringInButtons, so a tap during the pop-in already counts.
    co_await WaitForChoice(clear, isRewarded);
    HideButton();
    co_await GrantCoins(clear, isRewarded);
    crossPromotionAdPlayer->Hide();
    co_await ReportRace(clear.race);
    co_await Seconds(ClosingSeconds);
    // A gauge that is not filled leads to bonus time, and a filled one without the wheel to a
    // skin. With the wheel the spin has already taken place above, and neither branch runs.
    if (!clear.fillsGauge) {
        co_await OfferBonusTime();
    } else if (!Game().IsAvailableRulet) {
        // A prompt choice leaves the present still on its way; the gauge is emptied at the end of its flight.
        co_await filling;
        Container().SetActive(false);
        co_await OfferGaugeSkin();
    }
    if (!Game().UseLevelSystem && IsShowRateWindow()) {
        RoverAvizuv::Store::Rate::RateManager::Instance().ShowRateDialog(false);
    }
    OfferUnlockedChallenge();
}

Routine StageClearPanel::SuggestOwedReward() {
    // Checked before any wait, so with nothing owed the routine ends without taking a turn or
    // blocking swipes.
    if (!ruletPanel->HasOwedPrize() && !pointGauge->IsFull()) {
        co_return;
    }
    // After the launch's cover, which would hide it, and in its turn among the windows.
    co_await Until([] { return Game().IsInitialized; });
    SwipeGetter::Instance()->CanTouch = false;
    // Lives until the routine ends, across all the windows below.
    const WindowTurn turn;
    co_await turn.Opened();
    if (ruletPanel->HasOwedPrize()) {
        co_await ruletPanel->SuggestOwedPrize();
    }
    // Asked again and not kept from the first check, as the waits in between may have changed the
    // gauge.
    if (pointGauge->IsFull() && Game().IsAvailableRulet) {
        co_await ruletPanel->SuggestSpin([this] { pointGauge->Empty(); });
    } else if (pointGauge->IsFull()) {
        // Dimmed as after a clear, so that the title below takes no tap.
        const float alpha = DimFully();
        co_await OfferGaugeSkin();
        image->Owner().SetActive(false);
        image->SetAlpha(alpha);
    }
    SwipeGetter::Instance()->CanTouch = true;
}

Routine StageClearPanel::SuggestSkipped() {
    if (Game().IsClearWithinLevel()) {
        // Within a level there is just the pause: Decide is not called, so nothing is rolled or
        // saved.
        co_await Seconds(SkippedSeconds);
    } else {
        co_await SuggestRestart();
    }
}

Routine StageClearPanel::ShowPhoneSkinWindow() {
    UIManager::Instance()->showPhoneSkinWindowEvent.Invoke();
    // A puzzle piece takes precedence: with one won, the phone skin window is not suggested.
    if (Game().Player->Controller->GotPuzzle) {
        if (PuzzlePanel::Instance().HasWonPiece()) {
            co_await Seconds(PuzzlePanel::PieceFlightSeconds);
            co_await PuzzlePanel::Instance().RevealWonPiece(true);
        }
        co_return;
    }
    const float alpha = DimFully();
    co_await phoneSkinGetWindow->Suggest(true);
    // Only the alpha goes back; the image stays switched on, as the clear panel comes next.
    image->SetAlpha(alpha);
}

float StageClearPanel::DimFully() {
    // Returned so that the caller can restore it once its window has closed.
    const float alpha = image->Alpha();
    image->SetAlpha(image->DefaultAlpha());
    image->Owner().SetActive(true);
    return alpha;
}

StageClearPanel::Clear StageClearPanel::ShowClearPanel(Clear clear) {
    // The saved points are already the new ones, so the gauge is set back to the old value for
    // AddPoints to fill.
    pointGauge->Refresh(clear.pointsBefore);
    pointGauge->Owner().SetActive(clear.earnsPoints);
    coinRow->SetActive(!clear.isSkipped);
    bonusTimeIcon->SetActive(clear.isBonus);
    coinNum->SetText("+" + std::to_string(clear.Banked()));
    // Leaves out the bonus: with a roll of 20 and a rate of 5 the label says +100, whether or not
    // bonus time has banked 60.
    rewardCoinNumText->SetText("+" + std::to_string(clear.coins * rewardCoinRate));
    // Set before the panel is shown, so that the message is not seen until it begins to swell.
    message->SetLocalScale(Vec3(0));
    HideButton();
    GameStatePanel::Activate();
    return clear;
}

Routine StageClearPanel::AddPoints(Clear clear) {
    if (Game().UseLevelSystem) {
        // As long as the level message takes to swell, so the gauge starts to fill when the
        // message is done.
        co_await Seconds(LevelMessageSeconds);
    }
    co_await pointGauge->ShowPoints(clear.pointsBefore, clear.pointsAfter);
}

Routine StageClearPanel::ScaleMessageIn() {
    const bool isLevel = Game().UseLevelSystem;
    const AnimationCurve* curve = MyAnimationCurves::Instance()->GetAnimationCurve(
        isLevel ? MyAnimationCurveType::Bounce : MyAnimationCurveType::Scale);
    co_await QBUtilities::ScalableFloatLerp(isLevel ? LevelMessageSeconds : StageMessageSeconds, [&](float t) {
        // A curve value of 0.5 gives a scale of 1.3. Without a curve the message appears at its
        // full size at once.
        message->SetLocalScale(Vec3(1 + MessageSwell * (curve ? curve->Evaluate(t) : 0)));
    });
}

Routine StageClearPanel::BringInButtons() {
    SceneObject& reward = rewardButton->Owner();
    reward.SetLocalScale(Vec3(0));
    reward.SetActive(true);
    // Without the level system both buttons are offered together; with it the next button follows
    // later, at the end of this routine.
    if (!Game().UseLevelSystem) {
        nextButtonGroup->alpha = 1;
        nextButton->Owner().SetActive(true);
    }
    co_await QBUtilities::ScalableFloatLerp(
        RewardScaleSeconds, [&](float t) { reward.SetLocalScale(Vec3(Easing::OutBack(t, StandardOvershoot))); });
    // Started after the pop-in, since both write the scale of the same object.
    if (auto* pulse = reward.GetComponent<NotificationAnimation>(); pulse && pulse->IsActiveAndEnabled()) {
        pulse->StartAnimation();
    }
    co_await Seconds(RewardLeadSeconds);
    if (Game().CurrentLevel() > LastLevelWithoutPromotion &&
        RoverAvizuv::CrossPromotion::CrossPromotionAdManager::Exists()) {
        crossPromotionAdPlayer->Play();
    }
    // A player who was quick to choose the video must not get the next button back.
    if (!Game().UseLevelSystem || !reward.IsActive()) {
        co_return;
    }
    nextButtonGroup->alpha = 0;
    nextButton->Owner().SetActive(true);
    // The next button is on but transparent during this wait. Its fade begins 0.3 + 0.25 + 0.55 =
    // 1.1 seconds after the reward button started to grow.
    co_await Seconds(NextButtonDelay);
    co_await QBUtilities::ScalableFloatLerp(NextButtonFadeSeconds,
                                            [this](float t) { nextButtonGroup->alpha = Clamp01(Easing::InQuint(t)); });
}

Routine StageClearPanel::WaitForChoice(Clear clear, bool& isRewarded) {
    // The video may end after this routine has been stopped.
    const auto isWatched = std::make_shared<bool>(false);
    // The listeners are tied to this local because they capture others by reference, and must not
    // be called once the routine is gone.
    const Object listening;
    bool isNext = false;
    nextButton->AddListener(listening, [&] { isNext = true; });
    // What the video adds to the banked coins is credited as it ends; the bonus is not multiplied.
    const int extra = clear.coins * rewardCoinRate - clear.Banked();
    rewardButton->AddListener(listening, [&] {
        HideButton();
        MyAdManager::Instance().ShowRewardVideo(
            "GetCoin",
            [isWatched, extra] {
                // The exchange lets the coins be credited once, even if the callback comes again.
                if (!std::exchange(*isWatched, true)) {
                    MyUserDataManager::Instance()->BankCoin(extra);
                }
            },
            [self = Ref(this)] {
                // HideButton may have cut into the fade, so the alpha is set to full. The reward
                // button stays hidden, which leaves going on as the one choice.
                self->nextButtonGroup->alpha = 1;
                self->nextButton->Owner().SetActive(true);
            });
    });
    co_await Until([&] { return isNext || *isWatched; });
    // Written into the awaiting routine's own variable. A video watched to its end counts even if
    // next was tapped as well.
    isRewarded = *isWatched;
}

Routine StageClearPanel::GrantCoins(Clear clear, bool isRewarded) {
    // The presenter may call back after this routine has ended or been stopped.
    const auto haveLanded = std::make_shared<bool>(false);
    // The coins are already credited; this shows the total, which for the video equals the banked
    // coins plus the extra.
    MyUserDataManager::Instance()->PresentEarnedCoin(isRewarded ? clear.coins * rewardCoinRate : clear.Banked(),
                                                     [haveLanded] { *haveLanded = true; });
    // Without the level system a plain choice does not wait for the coins to land.
    co_await Until([&] { return *haveLanded || (!Game().UseLevelSystem && !isRewarded); });
}

Routine StageClearPanel::OfferGaugeSkin() {
    getSkinWindow->Show([self = Ref(this)] {
        // The panel may be gone by the time the window calls back.
        if (self) {
            self->pointGauge->Empty();
        }
    });
    co_await Until([this] { return !getSkinWindow->Owner().IsActive(); });
}

Routine StageClearPanel::OfferBonusTime() {
    if (!BonusTimeManager::Instance()->CanStart()) {
        co_return;
    }
    Container().SetActive(false);
    // Hidden while the panel is on its own, then popped in after 1.25 seconds.
    startBonusTimeButton->Owner().SetActive(false);
    startBonusTimePanel->SetActive(true);
    co_await Seconds(BonusButtonDelay);
    StartRoutine(ScreenEffects::PopIn(startBonusTimeButton->Owner(), BonusButtonSeconds));
    // The pop-in is not awaited, so a tap counts while the button is still growing.
    co_await QBUtilities::WaitAction(startBonusTimeButton->OnClickEvent);
    startBonusTimePanel->SetActive(false);
    BonusTimeManager::Instance()->StartBonusTime();
}

}  // namespace Cordial
