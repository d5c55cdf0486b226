/*
 * Shows the race on a gauge and in windows, and pays its prizes. Decide asks LevelRace what is due
 * and banks a prize, and ShowOutcome turns that result into a window or a fresh gauge. The start,
 * loss and win windows wait their turn in the WindowQueue and leave it through Close. The
 * standings open straight from the gauge, outside the queue, and close when the queue opens a
 * window. Interactable gates the taps, and the opening routines turn it on when they finish.
 */
#include "game/race/RacePanel.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/WindowQueue.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/MainThreadActionContainer.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "game/loop/MyGameManager.h"
#include "game/screens/LanguageTranslater.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/ui/UIText.h"

#include <fmt/format.h>

namespace Cordial {

namespace {

constexpr Color PlayerColor{123 / 255.0f, 25 / 255.0f, 230 / 255.0f, 0.6f};
constexpr Color RivalColor{159 / 255.0f, 112 / 255.0f, 243 / 255.0f, 0.6f};
constexpr float RivalScale = 0.9f;
constexpr float RowHeight = 155;
// Markers closer than this to their target are left alone, which spares a tween for a change that
// can hardly be seen.
constexpr float SmallestMove = 5;
constexpr float MoveSeconds = 0.2f;
constexpr float FirstRefreshDelay = 0.4f;

constexpr float OpeningScale = 0.25f;
constexpr float OpeningSeconds = 0.25f;

// The prize-giving, in its order.
constexpr float TrophyPeakScale = 1.9f;
constexpr float TrophySeconds = 0.7f;
constexpr float TrophyPause = 0.3f;
constexpr float PartingSeconds = 0.5f;
constexpr float TrophyRestScale = 1.47f;
constexpr float TrophyRestX = -234;
constexpr float CoinRestX = 263;
constexpr float WinButtonDelay = 0.2f;
constexpr float CloseDelay = 0.5f;

MyGameManager& Game() {
    return *MyGameManager::Instance();
}

bool IsJapanese() {
    return LanguageTranslater::GetLang() == SystemLanguage::Japanese;
}

// The place must be one of the first three: the English text looks it up with a bounds check that
// throws. ShowEnd sends later places to the loss window instead.
std::string PlaceText(int place) {
    constexpr std::array Ordinals{"1st", "2nd", "3rd"};
    return IsJapanese() ? fmt::format("あなたは{}位です！", place + 1)
                        : fmt::format("You came in {} place!", Ordinals.at(place));
}

// An index outside the list hides all the objects.
void ShowOnly(std::span<const Ref<SceneObject>> objects, int shown) {
    for (int index = 0; index < std::ssize(objects); ++index) {
        objects[index]->SetActive(index == shown);
    }
}

}  // namespace

REGISTER_COMPONENT(RacePanel);

void RacePanel::Describe(Fields& fields) {
    race.Describe(fields);
    fields.Add("checkTimeInterval", checkTimeInterval);

    fields.Require("panelBG", panelBG).Require("tapGuard", tapGuard).Require("raceProgObj", raceProgObj);
    fields.Require("racerImgs", racerImgs).Require("minMaxPosX", minMaxPosX).Add("startPosXSpace", startPosXSpace);
    fields.Require("firstShine", firstShine).Require("rankSprites", rankSprites);

    fields.Require("descPanel", descPanel).Require("descYouArrowTf", descYouArrowTf).Require("descButton", descButton);
    fields.Require("descTimerText", descTimerText).Require("descText", descText);
    fields.Require("descFirstShine", descFirstShine).Require("descGauges", descGauges);
    fields.Require("descMedalTfs", descMedalTfs).Require("descLevelTexts", descLevelTexts);
    fields.Require("descCoinTexts", descCoinTexts);

    fields.Require("startPanel", startPanel).Require("startGoButton", startGoButton).Require("startText", startText);
    fields.Require("losePanel", losePanel).Require("loseButton", loseButton).Require("medalObj4_5", medalObj4_5);
    fields.Require("winPanel", winPanel).Require("winButton", winButton).Require("winCoinText", winCoinText);
    fields.Require("winPlaceText", winPlaceText).Require("winTrophy", winTrophy).Require("winCoin", winCoin);
    fields.Require("winTrophies", winTrophies).Require("winCoinObjs", winCoinObjs);
}

void RacePanel::AwakeValidly() {
    Game().lateEndFetchEvent.AddListener(*this, [this] { AfterFetch(); });
    raceProgObj->onClick.AddListener(*this, [this] { GaugeOnClick(); });
    // The four window buttons share one handler, so a single test of Interactable covers them.
    descButton->onClick.AddListener(*this, [this] { ButtonOnClick(CloseDescription); });
    startGoButton->onClick.AddListener(*this, [this] { ButtonOnClick(Go); });
    loseButton->onClick.AddListener(*this, [this] { ButtonOnClick(AcceptLoss); });
    winButton->onClick.AddListener(*this, [this] { ButtonOnClick(CollectPrize); });
    WindowQueue::Current().opening.AddListener(*this, [this] { CloseStandings(); });
}

void RacePanel::AfterFetch() {
    Interactable = false;
    HidePanel();
    if (race.RaceEnabled()) {
        // Comes before the texts, because the goal they name depends on the level system that Load
        // records: a goal of 25 steps reads as 6 levels at four steps to a level.
        race.Load(Game().CurrentLevel(), Game().UseLevelSystem);
        WriteTexts();
    }
}

void RacePanel::WriteTexts() {
    const int levels = race.GoalLevels();
    const LanguageTranslater& words = *LanguageTranslater::Instance();
    if (IsJapanese()) {
        words.Write(*descText,
                    fmt::format("他のプレイヤーより早く{}レベルを\nクリアして豪華報酬を獲得しよう!", levels));
        // The Japanese wording is the same in both windows, so the start window copies it from the
        // description.
        words.Write(*startText, descText->GetText());
    } else {
        words.Write(*descText, fmt::format("Complete {} levels before other\nplayers for awesome rewards!", levels));
        words.Write(*startText,
                    fmt::format("Race other players to beat {} levels\nthe fastest for awesome rewards!", levels));
    }
    for (int place = 0; place < PrizeCount; ++place) {
        descCoinTexts[place]->SetText(fmt::format("+{}", race.Prize(place)));
    }
}

// The racers start staggered by rank and meet at the right end. With limits of -300 and 300, a
// space of 20 and four rivals, rank 0 goes from -220 and rank 4 from -300; at half progress they
// are at 40 and 0.
float RacePanel::GetRacerPosX(int rank, float progress) const {
    return std::lerp(minMaxPosX[0] + startPosXSpace * static_cast<float>(RivalCount - rank), minMaxPosX[1], progress);
}

LevelRace::Outcome RacePanel::Decide(bool onEndLevel) {
    if (!race.RaceEnabled()) {
        return {};
    }
    // Taps are off from here until a measured outcome, an opened window or SetActiveProgressUI
    // turns them on again.
    Interactable = false;
    const LevelRace::Outcome outcome = race.Check(onEndLevel, Game().CurrentLevel());
    if (outcome.kind == LevelRace::Outcome::Ended && outcome.place < PrizeCount) {
        // Banked with the race's end, so that closing the game on the result loses nothing, and shown again then.
        QuarryUtilities::MyUserDataManager::Instance()->BankCoin(race.Prize(outcome.place));
        uncollectedPlace.SetValue(outcome.place);
    }
    return outcome;
}

// The returned value tells the caller whether a window is on its way. onClose is kept just for
// Started and Ended; with Unchanged it is dropped without being run, so the caller has to carry on
// by itself.
int RacePanel::ShowOutcome(LevelRace::Outcome outcome, bool onEndLevel, Action<> onClose) {
    if (!race.RaceEnabled()) {
        return Unchanged;
    }
    switch (outcome.kind) {
    case LevelRace::Outcome::Started:
        ShowInTurn(onEndLevel, std::move(onClose), [this] { return Present(startPanel, startGoButton); });
        return Started;
    case LevelRace::Outcome::Ended: ShowEnd(outcome.place, onEndLevel, std::move(onClose)); return Ended;
    case LevelRace::Outcome::Measured:
        // The markers jump to their places here, while the periodic refresh in Update lets them
        // slide.
        RefreshProgress(race.TimeProgress(), true);
        Interactable = true;
        return Unchanged;
    case LevelRace::Outcome::Unchanged: return Unchanged;
    }
    return Unchanged;
}

void RacePanel::OfferUncollectedPrize() {
    const int place = uncollectedPlace.GetValue();
    // Any stored value outside the prize places means that nothing is owed. isPrizeInTurn keeps a
    // prize whose window is already queued or open from being offered twice.
    if (place < 0 || place >= PrizeCount || isPrizeInTurn || !race.RaceEnabled()) {
        return;
    }
    // Decide has already banked this prize, so it is not banked again here.
    QuarryUtilities::MyUserDataManager::Instance()->HoldBackEarnedCoin(race.Prize(place));
    ShowEnd(place, false, {});
}

void RacePanel::ShowEnd(int place, bool onEndLevel, Action<> onClose) {
    if (place >= PrizeCount) {
        ShowInTurn(onEndLevel, std::move(onClose), [this, place] {
            // Places 3 and 4 pick objects 0 and 1.
            ShowOnly(medalObj4_5, place - PrizeCount);
            return Present(losePanel, loseButton);
        });
        return;
    }
    // Set when the window is queued, not when it opens, so the wait in the queue is covered too.
    // PayPrize clears it.
    isPrizeInTurn = true;
    ShowInTurn(onEndLevel, std::move(onClose), [this, place] { return PresentWin(place); });
}

void RacePanel::ShowInTurn(bool onEndLevel, Action<> onClose, std::function<Routine()> present) {
    WindowQueue::Current().Open(*this, [this, onEndLevel, onClose = std::move(onClose), present = std::move(present)] {
        // These are set when the window's turn comes. Setting them while queuing would overwrite
        // the values that a window still open needs for its own Close.
        Interactable = false;
        onEndLevelTmp = onEndLevel;
        onCloseAction = onClose;
        StartRoutine(present());
    });
}

void RacePanel::SetActiveProgressUI(bool active) {
    const bool isShown = active && IsGaugeDue();
    raceProgObj->Owner().SetActive(isShown);
    if (isShown) {
        Interactable = true;
        // Brings the first refresh forward: with an interval of 10 seconds the count starts at
        // 9.6, so Update refreshes 0.4 seconds later.
        checkTimeElapsed = checkTimeInterval - FirstRefreshDelay;
    }
}

bool RacePanel::IsGaugeDue() const {
    return Game().IsAvailableRace && race.RaceEnabled() && Game().CurrentLevel() >= race.RaceStartLevel() &&
           race.IsRunning();
}

void RacePanel::Update() {
    const bool isGaugeShown = raceProgObj->Owner().IsActive();
    // Time is counted while the gauge or one of the windows is up, and stands still otherwise.
    if ((!isGaugeShown && !panelBG->IsActive()) || !Game().IsAvailableRace) {
        return;
    }
    checkTimeElapsed += Time::Delta();
    if (checkTimeElapsed < checkTimeInterval) {
        return;
    }
    // Subtracting instead of resetting keeps the overshoot, so the refreshes don't drift: 10.02
    // with an interval of 10 goes on from 0.02.
    checkTimeElapsed -= checkTimeInterval;
    descTimerText->SetText(race.GetTimerStr());
    // A race that has just ended leaves its gauge up, with no start level to measure from.
    if (isGaugeShown && race.IsRunning() && Game().CurrentState != GameState::InGame) {
        RefreshProgress(race.TimeProgress(), false);
    }
}

void RacePanel::RefreshProgress(float timeProgress, bool immediate) {
    // The standings keep the order they had when they were opened; meanwhile just the timer text
    // goes on changing.
    if (isShowingDesc) {
        return;
    }
    const LevelRace::Steps steps = race.StepsAt(Game().CurrentLevel(), timeProgress);
    for (int racer = 0; racer < RacerCount; ++racer) {
        // Each rank occurs once among the racers, so every row is written by exactly one of them.
        ShowRacer(racer, LevelRace::RankOf(steps, racer), steps[racer], immediate);
    }
    const int place = LevelRace::RankOf(steps, 0);
    // The rows are RowHeight apart, going down from 0, so the third place puts the arrow at -310.
    descYouArrowTf->SetLocalPosition({descYouArrowTf->LocalPosition().x, -RowHeight * static_cast<float>(place), 0});
    firstShine->SetActive(place == 0);
    descFirstShine->SetActive(place == 0);
}

// The rank chooses the row and the sprite, while the racer chooses the image and the tween that
// moves it.
void RacePanel::ShowRacer(int racer, int rank, int steps, bool immediate) {
    const bool isPlayer = racer == 0;
    const float fill = race.Fill(steps);
    const Vec3 scale(isPlayer ? 1 : RivalScale);
    descGauges[rank]->color = isPlayer ? PlayerColor : RivalColor;
    descGauges[rank]->SetFillAmount(fill);
    descMedalTfs[rank]->SetLocalScale(scale);
    descLevelTexts[rank]->SetText(std::to_string(race.ShownLevels(racer, steps)));

    Image& image = *racerImgs[racer];
    image.sprite = rankSprites[rank];
    image.Owner().SetLocalScale(scale);
    // The player is moved by the image's parent, so whatever else hangs on that parent moves
    // along; the scale stays on the image.
    SceneObject& marker = isPlayer ? *image.Owner().Parent() : image.Owner();
    const Vec3 target{GetRacerPosX(rank, fill), 0, 0};
    if (glm::distance(marker.LocalPosition(), target) <= SmallestMove) {
        return;
    }
    // An earlier move still running would go on pulling the marker to its old target.
    racerMoves[racer].Kill();
    if (immediate) {
        marker.SetLocalPosition(target);
    } else {
        racerMoves[racer] = Tween::LocalMove(marker, target, MoveSeconds).SetEase(Ease::OutSine);
    }
}

void RacePanel::GaugeOnClick() {
    if (!Interactable || Game().CurrentState != GameState::Ready) {
        return;
    }
    tapGuard->SetActive(true);
    Interactable = false;
    // Set before the routine starts, since CloseStandings does nothing without it.
    isShowingDesc = true;
    // Written at once, because the next update of the text may be a whole interval away.
    descTimerText->SetText(race.GetTimerStr());
    StartRoutine(Present(descPanel, descButton));
}

// The panel is taken by value: the routine outlives the call that starts it, and a reference could
// dangle after the first wait. The other three panels are switched off here, so callers needn't
// close them.
Routine RacePanel::Open(Ref<SceneObject> panel) {
    for (const Ref<SceneObject>& other : {descPanel, startPanel, losePanel, winPanel}) {
        other->SetActive(other.Get() == panel.Get());
    }
    panelBG->SetActive(true);
    panel->SetLocalScale(Vec3(OpeningScale));
    co_await Tween::Scale(*panel, 1, OpeningSeconds).SetEase(Ease::OutSine).Finished();
}

// The button appears and taps count after the opening has finished, so a window can't be closed
// while it is still growing.
Routine RacePanel::Present(Ref<SceneObject> panel, Ref<Button> button) {
    button->Owner().SetActive(false);
    co_await Open(panel);
    button->Owner().SetActive(true);
    Interactable = true;
}

Routine RacePanel::PresentWin(int place) {
    // Kept for PayPrize, which hands out this amount when the button is tapped.
    getNum = race.Prize(place);
    LanguageTranslater::Instance()->Write(*winPlaceText, PlaceText(place));
    winCoinText->SetText(fmt::format("+{}", getNum));
    ShowOnly(winTrophies, place);
    ShowOnly(winCoinObjs, place);
    winButton->Owner().SetActive(false);
    for (const Ref<SceneObject>& prize : {winTrophy, winCoin}) {
        // Both prizes start invisible and centred, and keep their height. Without this a second
        // win would begin from the resting places of the first.
        prize->SetLocalScale(Vec3(0));
        prize->SetLocalPosition({0, prize->LocalPosition().y, 0});
    }
    co_await Open(winPanel);
    // The trophy pops up alone, then shrinks and moves left while the coin grows and moves right.
    // The steps take 0.7 + 0.3 + 0.5 + 0.2 = 1.7 seconds after the window has opened, and then the
    // button shows.
    co_await Sequence(*this)
        .Append(Tween::Scale(*winTrophy, TrophyPeakScale, TrophySeconds).SetEase(Ease::OutElastic))
        .AppendInterval(TrophyPause)
        .Append(Tween::Scale(*winTrophy, TrophyRestScale, PartingSeconds).SetEase(Ease::OutSine))
        .Join(Tween::LocalMoveX(*winTrophy, TrophyRestX, PartingSeconds).SetEase(Ease::OutSine))
        .Join(Tween::Scale(*winCoin, 1, PartingSeconds).SetEase(Ease::OutSine))
        .Join(Tween::LocalMoveX(*winCoin, CoinRestX, PartingSeconds).SetEase(Ease::OutSine))
        .AppendInterval(WinButtonDelay)
        .Finished();
    winButton->Owner().SetActive(true);
    Interactable = true;
}

void RacePanel::ButtonOnClick(int idx) {
    if (!Interactable) {
        return;
    }
    switch (idx) {
    case CloseDescription: CloseStandings(); break;
    // The start window reports its closing in any case, a loss just if it was shown at a level's
    // end.
    case Go: Close(true); break;
    case AcceptLoss: Close(onEndLevelTmp); break;
    default: PayPrize();
    }
}

void RacePanel::PayPrize() {
    // Turned off first, so a second tap can't pay twice. The stored place is cleared before the
    // coins are presented, so an interruption after that doesn't bring the window back; the coins
    // themselves were banked by Decide.
    Interactable = false;
    winButton->Owner().SetActive(false);
    uncollectedPlace.SetValue(NoPlace);
    isPrizeInTurn = false;
    // The amount is taken out of getNum as it is used. The delay runs on another object, so the
    // panel may be gone when it ends, and self is tested before Close.
    QuarryUtilities::MyUserDataManager::Instance()->PresentEarnedCoin(std::exchange(getNum, 0), [self = Ref(this)] {
        RoverAvizuv::DoAfterSeconds(RoverAvizuv::MainThreadActionContainer::Instance(), CloseDelay, [self] {
            if (self) {
                self->Close(self->onEndLevelTmp);
            }
        });
    });
}

// The window is hidden and the queue released before the callback runs, so the callback finds the
// panel free for another window.
void RacePanel::Close(bool tellsCaller) {
    // Taken first, since the window that opens next may be another of the race's.
    const Action<> closed = tellsCaller ? std::exchange(onCloseAction, nullptr) : nullptr;
    HidePanel();
    Interactable = true;
    WindowQueue::Current().Close(*this);
    QuarryUtilities::ActionExtentions::SafeInvoke(closed);
}

void RacePanel::CloseStandings() {
    // Also called whenever the queue opens a window. Without this test it would stop the routines
    // of a window other than the standings.
    if (!isShowingDesc) {
        return;
    }
    // An opening still under way would otherwise go on and show its button after the window has
    // been hidden.
    StopAllRoutines();
    tapGuard->SetActive(false);
    HidePanel();
    Interactable = true;
}

// Hides the background and leaves the panels' own states alone, since Open sets those anew.
// Interactable is left to the callers, which need different values.
void RacePanel::HidePanel() {
    panelBG->SetActive(false);
    isShowingDesc = false;
}

}  // namespace Cordial
