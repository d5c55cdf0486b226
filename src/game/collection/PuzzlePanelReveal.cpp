/*
 * Saves a won puzzle piece and then plays its reveal: the piece drops into its picture and the
 * player picks what comes next. KeepPiece writes the progress and the rewards first and ShowPiece
 * only animates, so a reveal that is cut short loses nothing and RevealUnshownPiece can play it
 * again. ShowPiece fills revealedPiece, revealOptions and onRevealHidden, which the later steps
 * read, and starts Reveal. Reveal ends in ShowChoices, and GetOnClick leads from there to a second
 * piece, the coins or the closing. EndReveal sets endGetPuzzle, for which the awaiting routines
 * wait.
 */
#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/WindowQueue.h"
#include "engine/ui/controls/Button.h"
#include "game/ads/MyAdManager.h"
#include "game/ads/RewardLoadIcon.h"
#include "game/collection/PuzzlePanel.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/UIManager.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/windows/ChestSkinGetPanel.h"
#include "platform/Strings.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/feedback/AudioManager.h"
#include "utility/feedback/MomentParticle.h"
#include "utility/input/SwipeGetter.h"
#include "utility/math/RandomUtil.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

// BankCompletion, the replay at launch and the Coins choice have to use the same amount, or the
// coins shown would differ from those banked.
constexpr int PictureCoins = 300;
constexpr float DropHeight = 450;
constexpr float OpeningScale = 0.25f;
constexpr float HoveringScale = 1.15f;
constexpr float PressedScale = 0.9f;
constexpr float CompletedVolume = 0.3f;

// Seconds, in the order in which they pass.
constexpr float FadeInSeconds = 0.15f;
constexpr float GrowSeconds = 0.25f;
constexpr float PauseSeconds = 0.3f;
constexpr float DropSeconds = 0.5f;
constexpr float PressSeconds = 0.2f;
constexpr float ChoiceDelay = 0.5f;
constexpr float FadeOutSeconds = 0.25f;

}  // namespace

// The reveal dereferences these references without a null check. pieceMaskOrigs needs a sprite for
// every position, since PoisePiece looks it up with at().
void PuzzlePanel::DescribeReveal(Fields& fields) {
    fields.Require("getPanel", getPanel).Require("contentsGroup", contentsGroup).Require("getRootTf", getRootTf);
    fields.Require("getEffect", getEffect).Require("pieceMaskOrigs", pieceMaskOrigs);
    fields.Require("getPuzzleImg", getPuzzleImg).Require("getPuzzleMaskImg", getPuzzleMaskImg);
    fields.Require("getPieceImg", getPieceImg).Require("getPieceMaskImg", getPieceMaskImg);
    fields.Require("getContinueButton", getContinueButton).Require("getAnotherButton", getAnotherButton);
    fields.Require("getCoinButton", getCoinButton).Require("getRewardLoad", getRewardLoad);
    fields.Add("getPieceSpace", getPieceSpace);
}

// Returns false when no piece is left to fill; onEndGet is then dropped without being called. The
// additive option is overridden because a first piece has to open the panel.
bool PuzzlePanel::GetRandomPuzzlePiece(Action<> onEndGet, RevealOptions options) {
    const std::optional<PieceAddress> piece = GetRandomFillablePuzzle();
    if (piece) {
        options.additive = false;
        OnGetPiece(*piece, std::move(onEndGet), options);
    }
    return piece.has_value();
}

// Finishes at once when there is no piece to give. With endsBeforeHide it finishes as the fade-out
// begins, otherwise after it.
Routine PuzzlePanel::SuggestGetPuzzle(bool endsBeforeHide) {
    if (GetRandomPuzzlePiece({}, {.invokeBeforeHide = endsBeforeHide})) {
        co_await Until([this] { return endGetPuzzle; });
    }
}

// Saves a piece without showing it. RevealWonPiece plays it later, with the address kept in
// wonPiece.
void PuzzlePanel::KeepWonPiece() {
    wonPiece = HasPieceToGive() ? GetRandomFillablePuzzle() : std::nullopt;
    if (wonPiece) {
        KeepPiece(*wonPiece, {});
    }
}

Routine PuzzlePanel::RevealWonPiece(bool endsBeforeHide) {
    // The exchange empties wonPiece, so a second call shows nothing.
    if (const std::optional<PieceAddress> piece = std::exchange(wonPiece, std::nullopt)) {
        ShowPiece(*piece, {}, {.invokeBeforeHide = endsBeforeHide});
        co_await Until([this] { return endGetPuzzle; });
    }
}

Routine PuzzlePanel::RevealUnshownPiece() {
    // For category 2, picture 0, position 5 KeepPiece stores "2.0.5".
    const std::vector<std::string> parts = Strings::Split(unshownPiece.GetValue(), '.');
    std::optional<PieceAddress> piece;
    if (parts.size() == 3) {
        const auto category = Strings::Parse<int>(parts[0]);
        const auto picture = Strings::Parse<int>(parts[1]);
        const auto position = Strings::Parse<int>(parts[2]);
        // The stored numbers may not fit the present pictures. The category is checked before the
        // picture because it indexes categoryPuzzles in the same condition.
        if (category && picture && position && *category >= 0 && *category < std::ssize(categoryPuzzles) &&
            *picture >= 0 && *picture < categoryPuzzles[*category].PuzzleCount() && *position >= 0 &&
            *position < PieceCount) {
            piece = PieceAddress{{*category, *picture}, *position};
        }
    }
    // Only a piece that is saved as filled is shown again; otherwise the reveal would show a piece
    // the player does not own.
    if (!piece || !GetPuzzleFilledPos(*piece).at(piece->position) || !MyGameManager::Instance()->IsAvailablePuzzle) {
        ForgetUnshownPiece();
        co_return;
    }
    // After the launch's cover, which would hide it, and in its turn among the windows.
    co_await Until([] { return MyGameManager::Instance()->IsInitialized; });
    // The piece that finished the picture had its coins banked in KeepPiece. They are held back
    // here, before the wait for a turn, and the Coins choice presents them.
    if (GetFillablePos(*piece).empty()) {
        MyUserDataManager::Instance()->HoldBackEarnedCoin(PictureCoins);
    }
    SwipeGetter::Instance()->CanTouch = false;
    // A named local, so that it lives until the routine ends and not just until the window opens.
    const WindowTurn turn;
    co_await turn.Opened();
    ShowPiece(*piece, {}, {.offersAnother = unshownOffersAnother.GetValue()});
    co_await Until([this] { return endGetPuzzle; });
    SwipeGetter::Instance()->CanTouch = true;
}

void PuzzlePanel::KeepPiece(PieceAddress piece, RevealOptions options) {
    SavePuzzleFilledPos(piece, piece.position, true);
    SavePuzzleNotChecked(piece, true);
    // Has to follow the saving of the position, because it decides by what is still fillable.
    BankCompletion(piece);
    // Shown again at the next launch, if a close cuts its reveal short, with the same offers.
    unshownPiece.SetValue(fmt::format("{}.{}.{}", piece.category, piece.puzzle, piece.position));
    unshownOffersAnother.SetValue(options.offersAnother);
}

void PuzzlePanel::OnGetPiece(PieceAddress piece, Action<> onHidden, RevealOptions options) {
    KeepPiece(piece, options);
    ShowPiece(piece, std::move(onHidden), options);
}

void PuzzlePanel::ShowPiece(PieceAddress piece, Action<> onHidden, RevealOptions options) {
    // endGetPuzzle still holds true from an earlier reveal. Unless it is cleared before the
    // routine starts, a caller that waits for it would go on at once.
    Interactable = endGetPuzzle = false;
    revealedPiece = piece;
    revealOptions = options;
    onRevealHidden = std::move(onHidden);
    StartRoutine(Reveal());
}

// The parent of the mask image carries the whole falling piece, so moving, turning and scaling it
// leaves the offset of the mask inside it alone.
SceneObject& PuzzlePanel::PieceHolder() const {
    return *getPieceMaskImg->Owner().Parent();
}

// The waits add up to about 2.25 seconds before the choices appear, or 1.7 for an additive piece,
// which skips the opening.
Routine PuzzlePanel::Reveal() {
    SceneObject& piece = PieceHolder();
    const Vec2 place = PoisePiece();
    for (const Ref<Button>& button : {getContinueButton, getAnotherButton, getCoinButton}) {
        button->Owner().SetActive(false);
    }
    // The piece is already saved, and the picture is shown without it, for the player to see it drop in.
    FilledPos before = GetPuzzleFilledPos(revealedPiece);
    before.at(revealedPiece.position) = false;
    getPuzzleMaskImg->sprite = GetMaskSprite(before);
    // An additive piece drops into the panel that is already open, with the same picture in it.
    if (!revealOptions.additive) {
        co_await OpenGetPanel();
    }

    // The turn and the fall are not awaited. They last as long as the scaling below, so all three
    // end together.
    Tween::Turn(piece, {0, 0, -360}, DropSeconds).SetEase(Ease::OutCubic);
    Tween::LocalMoveY(piece, place.y, DropSeconds).SetEase(Ease::OutCubic);
    co_await Tween::Scale(piece, HoveringScale, DropSeconds).SetEase(Ease::OutSine).Finished();
    co_await Seconds(PauseSeconds);

    co_await Tween::Scale(piece, PressedScale, PressSeconds).SetEase(Ease::OutSine).Finished();
    piece.SetSiblingIndex(0);
    getEffect->Play();
    AudioManager::Instance()->PlayOneShot("Completed", CompletedVolume, 1);
    co_await Tween::Scale(piece, 1.0f, PressSeconds).SetEase(Ease::InOutSine).Finished();
    // The picture takes over the piece in the same step in which the dropped one is shrunk to
    // nothing, so there is no gap between them.
    getPuzzleMaskImg->sprite = GetMaskSprite(GetPuzzleFilledPos(revealedPiece));
    piece.SetLocalScale(Vec3(0));

    co_await Seconds(ChoiceDelay);
    ShowChoices();
}

Vec2 PuzzlePanel::PoisePiece() {
    // Positions run row by row from the top left. With three to a side, position 5 is row 1,
    // column 2, which gives (1, 0): one space to the right of the middle and level with it.
    const auto [row, column] = std::div(revealedPiece.position, PiecesPerSide);
    const Vec2 place = Vec2(column - 1, 1 - row) * getPieceSpace;
    SceneObject& piece = PieceHolder();
    piece.SetLocalScale(Vec3(0));
    piece.SetLocalPosition({place.x, place.y + DropHeight, 0});
    piece.SetLocalRotation(NoRotation);
    // Last among its siblings while it falls; Reveal makes it the first once it is pressed in.
    piece.SetSiblingIndex(piece.Parent()->ChildCount() - 1);
    getEffect->Owner().SetLocalPosition({place, 0});
    // The outline spans the whole picture, so this brings its piece to the middle of the holder.
    getPieceMaskImg->Owner().SetLocalPosition({-place, 0});
    getPieceMaskImg->sprite = pieceMaskOrigs.at(revealedPiece.position);
    return place;
}

Routine PuzzlePanel::OpenGetPanel() {
    getPuzzleImg->sprite = categoryPuzzles.at(revealedPiece.category).puzzles.at(revealedPiece.puzzle);
    getPieceImg->sprite = getPuzzleImg->sprite;
    getPanel->alpha = contentsGroup->alpha = 1;
    // With showBGImmediate the panel stands at full alpha from the start and only its contents
    // fade in.
    CanvasGroup& fading = revealOptions.showBGImmediate ? *contentsGroup : *getPanel;
    fading.alpha = 0;
    getRootTf->SetLocalScale(Vec3(OpeningScale));
    getPanel->Owner().SetActive(true);
    Tween::Fade(fading, 1, FadeInSeconds);
    // Growing takes longer than the fade, 0.25 against 0.15 seconds, so waiting for it covers
    // both.
    co_await Tween::Scale(*getRootTf, 1.0f, GrowSeconds).SetEase(Ease::OutSine).Finished();
    co_await Seconds(PauseSeconds);
}

void PuzzlePanel::ShowChoices() {
    // A finished picture offers only its coins. An unfinished one offers to continue and, if the
    // options allow it, another piece.
    const bool isComplete = GetFillablePos(revealedPiece).empty();
    getCoinButton->Owner().SetActive(isComplete);
    getContinueButton->Owner().SetActive(!isComplete);
    if (!isComplete && revealOptions.offersAnother) {
        getAnotherButton->Owner().SetActive(true);
        getRewardLoad->Refresh();
    }
    Interactable = true;
}

void PuzzlePanel::GetOnClick(RevealChoice choice) {
    // Taking the flag lets one click through for each time the choices open. OfferAnotherPiece
    // sets it again when no piece was given.
    if (!std::exchange(Interactable, false)) {
        return;
    }
    switch (choice) {
    case RevealChoice::Continue:
        // Declined for good, though a close cuts the closing short.
        ForgetUnshownPiece();
        HideGetPanel();
        break;
    case RevealChoice::Another: OfferAnotherPiece(); break;
    case RevealChoice::Coins:
        MyUserDataManager::Instance()->PresentEarnedCoin(
            PictureCoins, [self = Ref(this)] { self->StartRoutine(self->AfterPictureCoins()); });
        break;
    }
}

void PuzzlePanel::OfferAnotherPiece() {
    // Taken before the video. The piece is drawn from this list when the reward arrives, so it
    // always belongs to the picture on show.
    const std::vector<int> positions = GetFillablePos(revealedPiece);
    if (positions.empty()) {
        HideGetPanel();
        return;
    }
    // The click had used up Interactable, so it is given back or the panel would stay stuck.
    if (!getRewardLoad->IsReady()) {
        Interactable = true;
        return;
    }
    MyAdManager::Instance().ShowRewardVideo(
        "GetMorePuzzle",
        [self = Ref(this), positions] {
            // The second piece does not offer a third. It takes over the callback of the first,
            // which has not run yet, so the caller hears once, after the last piece.
            self->OnGetPiece(
                {self->revealedPiece, RandomUtil::GetRandomValue(positions)}, self->onRevealHidden,
                {.additive = true, .offersAnother = false, .keepBGOnHide = self->revealOptions.keepBGOnHide});
        },
        [self = Ref(this)] {
            Log::Debug("Reward Failure");
            self->getRewardLoad->Refresh();
            self->Interactable = true;
        });
}

// Does nothing until the last piece of the picture is saved. The picture that completes its
// category also unlocks the category's skin.
void PuzzlePanel::BankCompletion(PieceAddress piece) {
    if (!GetFillablePos(piece).empty()) {
        return;
    }
    MyUserDataManager::Instance()->BankCoin(PictureCoins);
    if (!CategoryLacksPieces(piece.category)) {
        Wicker::SkinDataManager::Instance().Unlock(SkinGroup::Phone, RewardOf(piece.category).id);
    }
}

// True while at least one picture of the category can still take a piece.
bool PuzzlePanel::CategoryLacksPieces(int categoryIdx) const {
    return std::ranges::count(GetFillablePuzzles(), categoryIdx, &PuzzleAddress::category) > 0;
}

Routine PuzzlePanel::AfterPictureCoins() {
    co_await Seconds(PauseSeconds);
    co_await (CategoryLacksPieces(revealedPiece.category) ? CloseGetPanel() : GiveCategorySkin());
}

Routine PuzzlePanel::GiveCategorySkin() {
    // Keeps a pointer to the reward, not a copy.
    MyGameManager::Instance()->skinInfoInGetStage = &RewardOf(revealedPiece.category);
    co_await FadeOutGetPanel(getPanel);
    const Ref<ChestSkinGetPanel> screen = UIManager::Instance()->GetChestSkinGetPanel();
    screen->Activate();
    // The skin was already unlocked in BankCompletion. The reveal ends only after this screen,
    // whatever invokeBeforeHide says.
    co_await screen->SuggestGetSkin(false);
    EndReveal();
}

void PuzzlePanel::HideGetPanel() {
    StartRoutine(CloseGetPanel());
}

Routine PuzzlePanel::CloseGetPanel() {
    // Copied because the callback in EndReveal may start another reveal, which overwrites
    // revealOptions before the lines below read them.
    const RevealOptions options = revealOptions;
    if (options.invokeBeforeHide) {
        EndReveal();
    }
    co_await FadeOutGetPanel(options.keepBGOnHide ? contentsGroup : getPanel);
    if (!options.invokeBeforeHide) {
        EndReveal();
    }
}

Routine PuzzlePanel::FadeOutGetPanel(Ref<CanvasGroup> group) {
    co_await Tween::Fade(*group, 0, FadeOutSeconds).Finished();
    getPanel->Owner().SetActive(false);
    DestroyGeneratedResources();
}

void PuzzlePanel::ForgetUnshownPiece() {
    unshownPiece.SetValue("");
    unshownOffersAnother.SetValue(true);
}

void PuzzlePanel::EndReveal() {
    // The order matters if the callback starts a new reveal: the record is forgotten first, so
    // that the new one survives, and onRevealHidden is emptied before the call, so that the new
    // callback is not wiped.
    endGetPuzzle = true;
    ForgetUnshownPiece();
    if (const Action<> callback = std::exchange(onRevealHidden, {})) {
        callback();
    }
}

}  // namespace Cordial
