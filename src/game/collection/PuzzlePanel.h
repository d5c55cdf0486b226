#pragma once

#include "framework/core/SingletonMonoBehaviour.h"
#include "game/collection/PuzzleCollection.h"
#include "utility/core/RegisterParameter.h"

namespace Cordial {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class RewardLoadIcon;
class ScrollObject;
class Text;
struct SkinInfo;
namespace QuarryUtilities {
class MomentParticle;
}

/// The collection's screens: the categories, the pictures of one, and the reveal of a piece that has just been won.
class PuzzlePanel : public RoverAvizuv::SingletonMonoBehaviour<PuzzlePanel>, public PuzzleCollection {
public:
    /// How a reveal opens and closes.
    struct RevealOptions {
        bool additive = false;          ///< The panel already shows the picture.
        bool offersAnother = true;      ///< A video may add one more piece, while the picture lacks any.
        bool showBGImmediate = false;   ///< Only the contents fade in.
        bool keepBGOnHide = false;      ///< Only the contents fade out.
        bool invokeBeforeHide = false;  ///< The callback comes as the closing begins, not as it ends.
    };

    enum class RevealChoice { Continue, Another, Coins };

    /// How long a reveal is put off, for a chest's piece to fly to the camera first.
    static constexpr float PieceFlightSeconds = 1.5f;

    /// The collection is switched on and still lacks a piece.
    static bool HasPieceToGive();

    void Describe(Fields& fields) override;

    void PuzzleOnClick();
    void SetActiveUI(bool active, bool immedate);
    void CategoryOnClick(int idx);
    void BackPuzzleOnClick();
    void BackOnClick();

    /// False, and no callback, when no piece is lacking.
    bool GetRandomPuzzlePiece(Action<> onEndGet, RevealOptions options);
    /// Gives a piece, if one is lacking, and ends when its panel has closed, or begins to.
    Routine SuggestGetPuzzle(bool endsBeforeHide = false);
    /// A piece taken on a stage is drawn and saved at the clear, so that closing the game before its reveal, or during
    /// it, keeps it; it is then marked as new on the title, as every saved piece is until its category is looked at.
    void KeepWonPiece();
    /// Whether the clear kept a piece that is still to be revealed.
    bool HasWonPiece() const { return wonPiece.has_value(); }
    /// Reveals the piece that the clear kept, if any, and ends when its panel has closed, or begins to.
    Routine RevealWonPiece(bool endsBeforeHide = false);
    /// Reveals again the last piece that an earlier run saved and whose reveal a close cut short, once the launch's
    /// cover is gone, and ends when its panel has closed.
    Routine RevealUnshownPiece();
    /// Saves the piece, with what it completes, and then reveals it.
    void OnGetPiece(PieceAddress piece, Action<> onHidden, RevealOptions options);
    void GetOnClick(RevealChoice choice);
    void HideGetPanel();

    bool Interactable = false;  ///< False during every slide and reveal.
    bool IsShowing = false;     ///< The list of categories is open.

protected:
    void AwakeValidly() override;

private:
    void AfterFetch();
    void RefreshCategories();
    void RefreshCategoryNotices();
    void RefreshPuzzles(int categoryIdx);
    Routine OpenCategories();
    Routine CloseCategories();
    Routine OpenPuzzles(int categoryIdx);
    Routine ClosePuzzles();
    const SkinInfo& RewardOf(int categoryIdx) const;
    void DestroyGeneratedResources();

    void DescribeReveal(Fields& fields);
    SceneObject& PieceHolder() const;
    Routine Reveal();
    /// Returns the piece's place, from the middle of the picture.
    Vec2 PoisePiece();
    Routine OpenGetPanel();
    void ShowChoices();
    void OfferAnotherPiece();
    /// Saves the piece, and that it is to be revealed as these options do.
    void KeepPiece(PieceAddress piece, RevealOptions options);
    /// Reveals a piece that is already saved.
    void ShowPiece(PieceAddress piece, Action<> onHidden, RevealOptions options);
    /// A finished picture's coins and a finished category's phone are the player's as soon as the piece is saved; the
    /// buttons only present them, so that closing the game on the reveal loses neither.
    void BankCompletion(PieceAddress piece);
    bool CategoryLacksPieces(int categoryIdx) const;
    /// The reveal has nothing left to offer again.
    void ForgetUnshownPiece();
    Routine AfterPictureCoins();
    Routine GiveCategorySkin();
    Routine FadeOutGetPanel(Ref<CanvasGroup> group);
    Routine CloseGetPanel();
    void EndReveal();

    Ref<RectTransform> panelRect;
    Ref<SceneObject> tapGuard;
    Ref<Button> backButton;
    // One of each for every category.
    std::vector<Ref<Button>> categoryButtons;
    std::vector<Ref<Image>> categoryImgs;
    std::vector<Ref<Text>> categoryTexts;
    std::vector<Ref<Text>> categoryProgTexts;
    std::vector<Ref<SceneObject>> categoryLockIcons;
    std::vector<Ref<SceneObject>> categoryNoticeIcons;

    Ref<RectTransform> panelPuzzleRect;
    Ref<Button> backPuzzleButton;
    Ref<ScrollObject> scrollObj;
    float bottomHeight = 0;  ///< How far the list scrolls without any picture; negative while there is room to spare.
    float heightPerPuzzle = 0;
    Ref<Text> puzzleText;
    Ref<Image> rewardImg;
    // One of each for every picture of the largest category.
    std::vector<Ref<SceneObject>> puzzleSlots;
    std::vector<Ref<Image>> puzzleImgs;
    std::vector<Ref<Image>> puzzleMasks;
    std::vector<Ref<Text>> puzzleNameTexts;
    std::vector<Ref<SceneObject>> puzzleNotices;

    Ref<CanvasGroup> getPanel;
    Ref<CanvasGroup> contentsGroup;
    Ref<SceneObject> getRootTf;
    Ref<QuarryUtilities::MomentParticle> getEffect;
    Ref<Image> getPuzzleImg;
    Ref<Image> getPuzzleMaskImg;
    Ref<Image> getPieceImg;
    Ref<Image> getPieceMaskImg;  ///< Its parent is what flies.
    std::array<AssetRef<Sprite>, PieceCount> pieceMaskOrigs;
    Ref<Button> getContinueButton;
    Ref<Button> getAnotherButton;
    Ref<Button> getCoinButton;
    Ref<RewardLoadIcon> getRewardLoad;
    float getPieceSpace = 343;  ///< Between the middles of two pieces.

    std::optional<PieceAddress> wonPiece;  ///< Kept at the clear, and not yet revealed.
    /// The last piece saved, as "category.picture.position", until its reveal has ended.
    QuarryUtilities::RegisterStringParameter unshownPiece{"PuzzleUnshownPiece", ""};
    /// Whether its reveal still offers a video for one more piece; saves from before this was kept lack it, and offer
    /// one.
    QuarryUtilities::RegisterBoolParameter unshownOffersAnother{"PuzzleUnshownPieceOffersAnother", true};
    PieceAddress revealedPiece;
    RevealOptions revealOptions;
    Action<> onRevealHidden;
    bool endGetPuzzle = true;
};

}  // namespace Cordial
