/*
 * Drives the two sliding lists of the collection: the categories, and over them the pictures of
 * one category. Button handlers check Interactable and start a routine, which fills the list from
 * the saves, slides it and sets Interactable again at the end. The first list passes through
 * SetActiveUI, which also has an immediate form that the closing slide uses to finish. Opening a
 * category lowers its notices in the saves, and closing its pictures releases the masks painted
 * for them.
 */
#include "game/collection/PuzzlePanel.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/UIManager.h"
#include "game/screens/ScrollObject.h"
#include "game/screens/TitlePanel.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/Wardrobe.h"

namespace Cordial {
namespace {

// Taps go by this constant, while the locks that are drawn and the pieces that are drawn by lot go
// by unlockedIdx, so opening a further category concerns both.
constexpr int LastOpenableCategory = 2;
constexpr float SlideInSeconds = 0.4f;
constexpr float SlideOutSeconds = 0.35f;
constexpr float OffScreenMargin = 25;
constexpr Color LockedTint = Color::Hex(0xB0B5B8);
constexpr Color CompletedTint = Color::Hex(0xFFF915);

/// So far to the right that none of a page, which bleeds to the window's sides, is in the window.
float OffScreenX() {
    return UIManager::Instance()->UICanvas->WindowSize().x + OffScreenMargin;
}

/// Between its place and beyond the window's right side, wherever that stands at each tick.
Wait Slide(RectTransform& list, bool isComing, float seconds) {
    // In a window 1000 wide, the far position is 1025: a list that comes goes from 1025 to 0 as t
    // runs from 0 to 1, and one that leaves goes from 0 to 1025.
    const auto place = [&list, isComing](float t) {
        list.SetAnchoredPosition({OffScreenX() * (isComing ? 1 - t : t), 0});
    };
    // Puts the list at its start before the first tick; without it, a list that has just been
    // activated could show for a moment where it last stood.
    place(0);
    return Tween::Progress(list, seconds, place).SetEase(Ease::OutCubic).Finished();
}

// The Ref is taken by value so that the routine holds its own copy across the wait; a reference to
// the caller's could dangle.
Routine SlideIn(Ref<RectTransform> list) {
    list->Owner().SetActive(true);
    co_await Slide(*list, true, SlideInSeconds);
}

Routine SlideOut(Ref<RectTransform> list) {
    co_await Slide(*list, false, SlideOutSeconds);
    list->Owner().SetActive(false);
}

}  // namespace

REGISTER_COMPONENT(PuzzlePanel);

bool PuzzlePanel::HasPieceToGive() {
    return MyGameManager::Instance()->IsAvailablePuzzle && !Instance().GetFillablePuzzles().empty();
}

void PuzzlePanel::Describe(Fields& fields) {
    DescribeCollection(fields);
    fields.Require("panelRect", panelRect).Require("tapGuard", tapGuard).Require("backButton", backButton);
    fields.Require("categoryButtons", categoryButtons).Require("categoryImgs", categoryImgs);
    fields.Require("categoryTexts", categoryTexts).Require("categoryProgTexts", categoryProgTexts);
    fields.Require("categoryLockIcons", categoryLockIcons).Require("categoryNoticeIcons", categoryNoticeIcons);

    fields.Require("panelPuzzleRect", panelPuzzleRect).Require("backPuzzleButton", backPuzzleButton);
    fields.Require("scrollObj", scrollObj).Add("bottomHeight", bottomHeight).Add("heightPerPuzzle", heightPerPuzzle);
    fields.Require("puzzleText", puzzleText).Require("rewardImg", rewardImg).Require("puzzleSlots", puzzleSlots);
    fields.Require("puzzleImgs", puzzleImgs).Require("puzzleMasks", puzzleMasks);
    fields.Require("puzzleNameTexts", puzzleNameTexts).Require("puzzleNotices", puzzleNotices);
    DescribeReveal(fields);
}

void PuzzlePanel::AwakeValidly() {
    MyGameManager::Instance()->lateEndFetchEvent.AddListener(*this, [this] { AfterFetch(); });
    backButton->onClick.AddListener(*this, [this] { BackOnClick(); });
    backPuzzleButton->onClick.AddListener(*this, [this] { BackPuzzleOnClick(); });
    for (int idx = 0; idx < std::ssize(categoryButtons); ++idx) {
        // idx is captured by value, since the loop variable is gone by the time of a click.
        categoryButtons[idx]->onClick.AddListener(*this, [this, idx] { CategoryOnClick(idx); });
    }
    getContinueButton->onClick.AddListener(*this, [this] { GetOnClick(RevealChoice::Continue); });
    getAnotherButton->onClick.AddListener(*this, [this] { GetOnClick(RevealChoice::Another); });
    getCoinButton->onClick.AddListener(*this, [this] { GetOnClick(RevealChoice::Coins); });
}

void PuzzlePanel::AfterFetch() {
    scrollObj->Init(0, 0, {});
    // Closing at once also sets Interactable, which starts out false, so the category and back
    // buttons do nothing until the fetch has ended.
    SetActiveUI(false, true);
    getPanel->Owner().SetActive(false);
}

void PuzzlePanel::PuzzleOnClick() {
    // IsShowing is raised before the opening slide and lowered after the closing one, so a tap
    // during either is ignored.
    if (!IsShowing && MyGameManager::Instance()->CurrentState == GameState::Ready) {
        SetActiveUI(true, false);
    }
}

// A request to open while the collection is switched off is handled as a close. With a slide,
// Interactable stays false until the routine ends; the immediate form sets it straight away.
void PuzzlePanel::SetActiveUI(bool active, bool immedate) {
    const bool opens = active && MyGameManager::Instance()->IsAvailablePuzzle;
    Interactable = immedate;
    scrollObj->SetScrollable(false);
    if (!immedate) {
        StartRoutine(opens ? OpenCategories() : CloseCategories());
        return;
    }
    IsShowing = opens;
    if (opens) {
        RefreshCategories();
        panelRect->SetAnchoredPosition({0, 0});
    }
    panelRect->Owner().SetActive(opens);
    tapGuard->SetActive(opens);
}

Routine PuzzlePanel::OpenCategories() {
    IsShowing = true;
    tapGuard->SetActive(true);
    RefreshCategories();
    co_await SlideIn(panelRect);
    Interactable = true;
}

Routine PuzzlePanel::CloseCategories() {
    co_await SlideOut(panelRect);
    // The immediate form hides the panel and the tap guard, lowers IsShowing and makes the panel
    // interactable again, which has to wait until the slide is over.
    SetActiveUI(false, true);
}

void PuzzlePanel::RefreshCategories() {
    for (int idx = 0; idx < std::ssize(categoryButtons); ++idx) {
        const CategoryPuzzles& category = categoryPuzzles.at(idx);
        const bool isLocked = idx > unlockedIdx;
        const float progress = GetCategoryProgress(idx);
        categoryImgs.at(idx)->sprite = isLocked ? nullptr : category.puzzles.at(0);
        categoryImgs.at(idx)->color = isLocked ? LockedTint : Colors::White;
        categoryTexts.at(idx)->text = isLocked ? "???" : category.categoryName;
        // The cast cuts the fraction off, so 35 pieces of 36 show as 97% and an unfinished
        // category does not round up to 100%.
        categoryProgTexts.at(idx)->text = std::to_string(static_cast<int>(100 * progress)) + "%";
        categoryProgTexts.at(idx)->color = progress >= 1 ? CompletedTint : Colors::White;
        categoryLockIcons.at(idx)->SetActive(isLocked);
    }
    RefreshCategoryNotices();
}

void PuzzlePanel::RefreshCategoryNotices() {
    for (int idx = 0; idx < std::ssize(categoryNoticeIcons); ++idx) {
        categoryNoticeIcons[idx]->SetActive(HasNotCheckedPuzzle(idx));
    }
}

void PuzzlePanel::CategoryOnClick(int idx) {
    if (idx > LastOpenableCategory || !Interactable) {
        return;
    }
    // The order matters: OpenPuzzles reads the notices in RefreshPuzzles, ahead of its first wait,
    // and the loop below then lowers them in the saves. Lowered first, they would not appear on
    // the pictures just opened.
    StartRoutine(OpenPuzzles(idx));
    for (int puzzle = 0; puzzle < categoryPuzzles.at(idx).PuzzleCount(); ++puzzle) {
        SavePuzzleNotChecked({idx, puzzle}, false);
    }
}

Routine PuzzlePanel::OpenPuzzles(int categoryIdx) {
    Interactable = false;
    const auto pictures = static_cast<float>(categoryPuzzles.at(categoryIdx).PuzzleCount());
    scrollObj->SetInteractable(false);
    // With a bottomHeight of -500 and 300 per picture, four pictures let the list scroll by 700.
    scrollObj->SetScrollEdges(0, bottomHeight + heightPerPuzzle * pictures);
    scrollObj->SetScrollPos(0);
    RefreshPuzzles(categoryIdx);
    co_await SlideIn(panelPuzzleRect);
    scrollObj->SetInteractable(true);
    scrollObj->SetScrollable(true);
    Interactable = true;
}

Routine PuzzlePanel::ClosePuzzles() {
    Interactable = false;
    co_await SlideOut(panelPuzzleRect);
    scrollObj->SetScrollable(false);
    // The masks go only after the slide, because the pictures are still in view during it.
    // Clearing the sprites drops the panel's hold on the generated textures, and RefreshPuzzles
    // paints new ones at the next opening.
    DestroyGeneratedResources();
    Interactable = true;
}

void PuzzlePanel::RefreshPuzzles(int categoryIdx) {
    const CategoryPuzzles& category = categoryPuzzles.at(categoryIdx);
    puzzleText->text = category.categoryName;
    rewardImg->sprite = Wardrobe::Thumbnail(RewardOf(categoryIdx));
    // The loop runs over the slots, not the pictures, so that slots left over from a larger
    // category are hidden. With 6 slots and 4 pictures, slots 4 and 5 are switched off.
    for (int puzzle = 0; puzzle < std::ssize(puzzleSlots); ++puzzle) {
        const bool exists = puzzle < category.PuzzleCount();
        puzzleSlots[puzzle]->SetActive(exists);
        if (exists) {
            puzzleMasks.at(puzzle)->sprite = GetMaskSprite(GetPuzzleFilledPos({categoryIdx, puzzle}));
            puzzleImgs.at(puzzle)->sprite = category.puzzles[puzzle];
            puzzleNameTexts.at(puzzle)->text = category.puzzleNames.at(puzzle);
            puzzleNotices.at(puzzle)->SetActive(GetPuzzleNotChecked({categoryIdx, puzzle}));
        }
    }
}

void PuzzlePanel::BackPuzzleOnClick() {
    if (Interactable) {
        StartRoutine(ClosePuzzles());
        // The category's notices were lowered in the saves when it was opened, so its icon can go
        // while the list is still sliding away.
        RefreshCategoryNotices();
    }
}

void PuzzlePanel::BackOnClick() {
    if (Interactable) {
        SetActiveUI(false, false);
        UIManager::Instance()->GetTitlePanel()->RefreshNotifications();
    }
}

// The result refers into the phone table itself, so it is good only as long as that table stays
// loaded. A phoneSkinIdx beyond the table throws.
const SkinInfo& PuzzlePanel::RewardOf(int categoryIdx) const {
    const AssetRef<SkinTable> phones = Wicker::SkinDataManager::Instance().GetTable(SkinGroup::Phone);
    return phones->skinList.at(categoryPuzzles.at(categoryIdx).phoneSkinIdx);
}

void PuzzlePanel::DestroyGeneratedResources() {
    for (const Ref<Image>& mask : puzzleMasks) {
        mask->sprite = nullptr;
    }
    getPuzzleMaskImg->sprite = nullptr;
}

}  // namespace Cordial
