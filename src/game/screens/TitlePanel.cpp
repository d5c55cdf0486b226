/*
 * Runs the title screen that lies over a stage before play. When the game manager reports the end
 * of its fetch, AfterFetch picks the buttons to use from the authored variants and wires their
 * taps and badges. Each Activate puts the screen back to its bare state and starts Show, which
 * waits for the game to be initialized, fades the black cover and brings in the buttons that the
 * level has unlocked. Deactivate can cut this short at any point, so it clears the cover itself.
 */
#include "game/screens/TitlePanel.h"

#include "engine/assets/Fields.h"
#include "framework/core/MainThreadActionContainer.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "framework/storage/PlayerPrefs.h"
#include "game/challenge/ChallengeManager.h"
#include "game/collection/PuzzlePanel.h"
#include "game/loop/MyGameManager.h"
#include "game/race/RacePanel.h"
#include "game/screens/NotiifcationMark.h"
#include "game/skins/SkinDataManager.h"
#include "game/stage/StageGenerator.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/easing/Easing.h"
#include "utility/input/SwipeGetter.h"
#include "utility/routines/QBUtilities.h"
#include "utility/ui/UGUIButton.h"
#include "utility/ui/UIText.h"
#include "utility/wicker/ButtonParts.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

/// The way of a side button, in anchored positions.
struct Slide {
    Vec2 from;
    Vec2 to;
};

constexpr float CoverHoldSeconds = 0.1f;
constexpr float CoverFadeSeconds = 0.25f;
constexpr float StartTextDelay = 0.5f;
constexpr int SideButtonLevel = 5;
// Comes on top of SideButtonLevel, which Show checks first; lowering this below 5 would change
// nothing.
constexpr int ChallengeButtonLevel = 7;
constexpr Slide ChallengeButtonSlide{{215, -234}, {65, -234}};
constexpr float SlideSeconds = 0.5f;
// Indexed by skinButtonType. The first layout moves left, from x 250 to 100; the second moves
// right, from 0 to 150, into row 0 of the column that BringIntoColumn fills.
constexpr std::array<Slide, 2> SkinButtonSlides{{{{250, -388}, {100, -388}}, {{0, -90}, {150, -90}}}};
constexpr float ColumnTop = -90;
constexpr float ColumnStep = -160;
constexpr float ColumnInset = 150;
constexpr size_t ButtonVariant = 1;
constexpr float IslandLoadDelay = 0.5f;
constexpr std::string_view EnteredIslandKey = "EnteredZarodiva";
constexpr std::string_view EnteredPuzzleKey = "EnteredPuzzle";

// Row 0 lies at y = -90 and each further row 160 lower, so row 1 is at -250 and row 2 at -410.
void BringIntoColumn(Wicker::ButtonParts& button, NotiifcationMark& badge, int row) {
    const float y = ColumnTop + ColumnStep * static_cast<float>(row);
    button.Initialize();
    button.Activate();
    badge.Show();
    button.MovePosition({0, y}, {ColumnInset, y}, SlideSeconds);
}

// The condition of the skin badge: a background or plug skin is still locked, and the coins cover
// the price. Having exactly the price is enough.
bool CanBuySkin() {
    Wicker::SkinDataManager& skins = Wicker::SkinDataManager::Instance();
    return (skins.GetLockedSkin(SkinGroup::Background, false) || skins.GetLockedSkin(SkinGroup::Plug, false)) &&
           MyUserDataManager::Instance()->CurrentCoinNum() >= MyGameManager::Instance()->SkinPrice;
}

}  // namespace

REGISTER_COMPONENT(TitlePanel);

void TitlePanel::Describe(Fields& fields) {
    GameStatePanel::Describe(fields);
    fields.Require("currentLevelText", currentLevelText).Require("stageIdText", stageIdText);
    fields.Require("startText", startText).Require("blackPanel", blackPanel).Require("loadingText", loadingText);
    fields.Require("puzzleButtons", puzzleButtons).Require("puzzleNotification", puzzleNotification);
    fields.Require("challengeMenuOpenButton", challengeMenuOpenButton);
    fields.Require("challengeNotification", challengeNotification);
    fields.Add("transSkinViewerButtons", transSkinViewerButtons)
        .Add("skinUnlockNotifications", skinUnlockNotifications);
    fields.Require("zarodivaButtons", zarodivaButtons).Require("zarodivaNotification", zarodivaNotification);
    fields.Require("zarodivaLoadPanel", zarodivaLoadPanel).Add("zarodivaStartLevel", zarodivaStartLevel);
}

void TitlePanel::Awake() {
    GameStatePanel::Awake();
    blackPanel->Owner().SetActive(true);
    MyGameManager::Instance()->lateEndFetchEvent.AddListener(*this, [this] { AfterFetch(); });
    challengeMenuOpenButton->AddListener(*this, [] { ChallengeManager::Instance()->ShowMenu(); });
    challengeNotification->SetCondition([] { return ChallengeManager::Instance()->HasNotPlayChallenge(); });
}

void TitlePanel::AfterFetch() {
    const MyGameManager& game = *MyGameManager::Instance();
    startText->Owner().SetActive(game.DisplayTapToStartText);
    // The variant is a fixed index, so the list needs at least two entries; at() throws on a
    // shorter one. The same holds for zarodivaButtons below.
    puzzleButton = puzzleButtons.at(ButtonVariant);
    if (game.IsAvailablePuzzle) {
        OfferCollection();
    }
    ChooseSkinButton();
    zarodivaButton = zarodivaButtons.at(ButtonVariant);
    if (game.IsAvailableZarodiva) {
        OfferIsland();
    }
    zarodivaLoadPanel->SetActive(false);
}

void TitlePanel::ChooseSkinButton() {
    // The shorter list sets the number of layouts, so that a layout has both a button and a badge:
    // three buttons with two badges count as two layouts.
    const size_t layoutCount = std::min(transSkinViewerButtons.size(), skinUnlockNotifications.size());
    skinButtonType = MyGameManager::Instance()->SkinButtonLayout(layoutCount);
    transSkinViewerButton = transSkinViewerButtons.at(skinButtonType);
    skinUnlockNotification = skinUnlockNotifications.at(skinButtonType);
    skinUnlockNotification->SetCondition(CanBuySkin);
}

// Takes back what an earlier showing brought in, before the base class activates the panel; Show
// then brings it in again step by step.
void TitlePanel::Activate() {
    const MyGameManager& game = *MyGameManager::Instance();
    currentLevelText->SetText("level " + std::to_string(game.CurrentDisplayLevel()));
    if (transSkinViewerButton) {
        transSkinViewerButton->Deactivate();
    }
    puzzleButton->Deactivate();
    challengeMenuOpenButton->Owner().SetActive(false);
    if (zarodivaButton) {
        zarodivaButton->Deactivate();
    }
    startText->SetAlpha(0);
    stageIdText->SetText({});
    GameStatePanel::Activate();

    // The last fade may have left the cover transparent.
    blackPanel->alpha = 1;
    // Only when both flags are set is the cover left as it was; if it is off then, the fade in
    // Show runs unseen.
    if (!game.IsAdAfterShowNextStage || !game.IsMoveCamera) {
        blackPanel->Owner().SetActive(true);
    }
    loadingText->SetActive(!game.IsInitialized);
    StartRoutine(Show());
}

void TitlePanel::Deactivate() {
    GameStatePanel::Deactivate();
    RacePanel::Instance().SetActiveProgressUI(false);
    // A touch can come before the fade, which has just been stopped, is through.
    blackPanel->Owner().SetActive(false);
}

// Once the game is initialized, the cover holds for 0.1 seconds and fades for 0.25, and the start
// text follows 0.5 seconds later, about 0.85 seconds in all.
Routine TitlePanel::Show() {
    co_await Until([] { return MyGameManager::Instance()->IsInitialized; });
    co_await Seconds(CoverHoldSeconds);
    co_await QBUtilities::ScalableFloatLerp(CoverFadeSeconds,
                                            [this](float t) { blackPanel->alpha = 1 - Clamp01(Easing::InQuad(t)); });
    blackPanel->Owner().SetActive(false);
    stageIdText->SetText("ID : " + StageGenerator::Instance()->CurrentStageName());
    // The level is read only after the wait for initialization. A challenge gets no side buttons,
    // whatever the level.
    if (MyGameManager::Instance()->CurrentLevel() >= SideButtonLevel &&
        !ChallengeManager::Instance()->IsChallengeMode) {
        BringInSideButtons();
        BringInFeatureButtons();
        // Started rather than awaited, so that its slide runs during the start text's delay
        // instead of adding to it.
        StartRoutine(BringInChallengeButton());
    }
    co_await Seconds(StartTextDelay);
    startText->SetAlpha(1);
}

void TitlePanel::BringInSideButtons() {
    // Null until AfterFetch has chosen a layout.
    if (!transSkinViewerButton) {
        return;
    }
    transSkinViewerButton->Initialize();
    transSkinViewerButton->Activate();
    skinUnlockNotification->Show();
    // A layout beyond the two known slides keeps its button where it stands.
    if (skinButtonType < std::ssize(SkinButtonSlides)) {
        const Slide& slide = SkinButtonSlides[skinButtonType];
        transSkinViewerButton->MovePosition(slide.from, slide.to, SlideSeconds);
    }
}

void TitlePanel::OfferCollection() {
    namespace PlayerPrefs = RoverAvizuv::IOUtility::PlayerPrefs;
    puzzleButton->ResistEvent([this] {
        // Saved before the badge is refreshed, because the badge's condition reads it. From then
        // on, only an unchecked puzzle can light the badge.
        PlayerPrefs::SaveEncryptedBool(EnteredPuzzleKey, true);
        PuzzlePanel::Instance().PuzzleOnClick();
        puzzleNotification->Show();
    });
    puzzleNotification->SetCondition([] {
        return !PlayerPrefs::LoadEncryptedBool(EnteredPuzzleKey) || PuzzlePanel::Instance().HasNotCheckedPuzzle();
    });
}

void TitlePanel::BringInFeatureButtons() {
    const MyGameManager& game = *MyGameManager::Instance();
    // In the other layouts the skin button holds row 0, so the puzzle button takes row 1 and the
    // island's row 2. The row advances only when the puzzle button is shown, so without it the
    // island's button moves up to row 1.
    int row = skinButtonType == 0 ? 0 : 1;  // In the first layout the skin button stands on the other side.
    if (game.IsAvailablePuzzle && game.CurrentLevel() >= PuzzlePanel::Instance().PuzzleStartLevel()) {
        BringIntoColumn(*puzzleButton, *puzzleNotification, row++);
    }
    if (game.IsAvailableZarodiva && game.CurrentLevel() >= zarodivaStartLevel) {
        BringIntoColumn(*zarodivaButton, *zarodivaNotification, row);
    }
}

Routine TitlePanel::BringInChallengeButton() {
    // Activate has switched the button off, so leaving here keeps it hidden.
    if (MyGameManager::Instance()->CurrentLevel() < ChallengeButtonLevel ||
        !ChallengeManager::Instance()->IsAvailableChallengeMode) {
        co_return;
    }
    challengeMenuOpenButton->Owner().SetActive(true);
    challengeNotification->Show();
    // OutBack runs past 1 before it settles, so the unclamped interpolation is what lets the
    // button overshoot x = 65 and come back.
    co_await QBUtilities::ScalableFloatLerp(SlideSeconds, [this](float t) {
        challengeMenuOpenButton->Rectangle().SetAnchoredPosition(
            LerpUnclamped(ChallengeButtonSlide.from, ChallengeButtonSlide.to, Easing::OutBack(t, StandardOvershoot)));
    });
}

void TitlePanel::OfferIsland() {
    zarodivaButton->ResistEvent([this] { EnterIsland(); });
    // Lit until the island has been entered once; EnterIsland saves the flag.
    zarodivaNotification->SetCondition(
        [] { return !RoverAvizuv::IOUtility::PlayerPrefs::LoadEncryptedBool(EnteredIslandKey); });
}

void TitlePanel::EnterIsland() {
    // The load panel goes up at once and stands for half a second before the scene starts to load.
    zarodivaLoadPanel->SetActive(true);
    if (transSkinViewerButton) {
        transSkinViewerButton->Ignore();
    }
    puzzleButton->Ignore();
    zarodivaButton->Ignore();
    RoverAvizuv::IOUtility::PlayerPrefs::SaveEncryptedBool(EnteredIslandKey, true);
    // Not on this panel, whose routines stop when it is hidden.
    RoverAvizuv::DoAfterSeconds(RoverAvizuv::MainThreadActionContainer::Instance(), IslandLoadDelay,
                                [] { Scene::Current().Load("Zarodiva"); });
}

void TitlePanel::RefreshNotifications() {
    zarodivaNotification->Show();
    puzzleNotification->Show();
    // This badge is chosen in AfterFetch and may still be null, while the other two are authored
    // fields.
    if (skinUnlockNotification) {
        skinUnlockNotification->Show();
    }
}

// Follows the cover's active flag and not its alpha, so it stays true through the whole fade,
// until Show or Deactivate switches the cover off.
bool TitlePanel::IsCovering() const {
    return blackPanel->Owner().IsActive();
}

Routine TitlePanel::SuggestGameStart() {
    return QBUtilities::WaitAction(SwipeGetter::Instance()->onTouchStart);
}

}  // namespace Cordial
