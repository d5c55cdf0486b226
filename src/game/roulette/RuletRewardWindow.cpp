/*
 * Shows one prize at a time and settles it. Init takes the prize from a wheel's sector and
 * InitOwed takes it from the save; both pass through ShowPrize, which may turn it into coins
 * before drawing it. Owe must follow Init, so that what is saved is the prize as shown. Activate
 * then brings the window in and waits for an answer, pays or declines, and either way clears the
 * save before it hides the parts.
 */
#include "game/roulette/RuletRewardWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardButton.h"
#include "game/collection/PuzzlePanel.h"
#include "game/screens/LanguageTranslater.h"
#include "game/screens/ScreenEffects.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/Wardrobe.h"
#include "utility/coins/MyUserDataManager.h"

namespace Cordial {

using namespace QuarryUtilities;
using RewardType = RuletElement::RewardType;

namespace {

constexpr float PopSeconds = 0.3f;
constexpr float ButtonDelay = 0.5f;
// Counted from the moment the get button starts to come in, so the way to decline appears 0.5 + 2
// = 2.5 seconds after the window.
constexpr float NoThanksDelay = 2;
constexpr float NoThanksFadeSeconds = 0.3f;
// Paid for a coin prize whose Num is 0 or less.
constexpr int CoinsOfBlankSector = 500;

}  // namespace

REGISTER_COMPONENT(RuletRewardWindow);

void RuletRewardWindow::Describe(Fields& fields) {
    fields.Require("baseImage", baseImage).Require("backLight", backLight).Require("closeButton", closeButton);
    fields.Require("getButton", getButton).Require("noThanksButton", noThanksButton);
    fields.Require("rewardImage", rewardImage).Require("coinNumText", coinNumText);
    fields.Require("coinSprite", coinSprite).Require("puzzleSprite", puzzleSprite);
}

void RuletRewardWindow::Init(const RuletElement& element) {
    info = element.Info;
    skinInfo = element.rewardSkinInfo;
    ShowPrize();
}

// The skin is kept by its id, since a pointer means nothing in the next run. An id of 0 is written
// when the prize has no skin.
void RuletRewardWindow::Owe(bool needAd) {
    owedType.SetValue(static_cast<int>(info->rewardType));
    owedNum.SetValue(info->Num);
    owedSkin.SetValue(skinInfo ? skinInfo->id : 0);
    owedNeedsAd.SetValue(needAd);
}

// The prize is rebuilt in owedInfo, which belongs to this window, so the pointer in info stays
// good and ShowPrize can rewrite the type without touching a wheel's sector. The clamp keeps a
// saved number within the enum: one above Puzzle reads as Puzzle, and -1 reads as 0, so ask
// HasOwedPrize first.
bool RuletRewardWindow::InitOwed() {
    owedInfo.rewardType =
        static_cast<RewardType>(std::clamp(owedType.GetValue(), 0, static_cast<int>(RewardType::Puzzle)));
    owedInfo.Num = owedNum.GetValue();
    const Wicker::SkinDataManager& skins = Wicker::SkinDataManager::Instance();
    skinInfo = owedInfo.rewardType == RewardType::Skin ? skins.GetInfo(SkinGroup::Plug, owedSkin.GetValue()) : nullptr;
    // A skin bought since pays as its sector's coins, as a sector does that has no skin left to give.
    if (skinInfo && skins.IsUnlocked(SkinGroup::Plug, skinInfo->id)) {
        skinInfo = nullptr;
    }
    info = &owedInfo;
    ShowPrize();
    return owedNeedsAd.GetValue();
}

void RuletRewardWindow::ForgetOwed() {
    owedType.SetValue(-1);
}

void RuletRewardWindow::ShowPrize() {
    IsEndRulet = false;
    // A skin prize without a skin, or a puzzle piece when none is left to give, becomes coins
    // here, before anything is drawn or saved. The change is written through info, so Owe and Pay
    // see the same type as the player does.
    if ((info->rewardType == RewardType::Skin && !skinInfo) ||
        (info->rewardType == RewardType::Puzzle && !PuzzlePanel::HasPieceToGive())) {
        info->rewardType = RewardType::Coin;
    }
    if (info->rewardType == RewardType::Coin) {
        rewardImage->SetSprite(coinSprite);
        coinNumText->text = "× " + std::to_string(info->Num);
        return;
    }
    using enum LanguageTranslater::WordId;
    const bool isSkin = info->rewardType == RewardType::Skin;
    rewardImage->SetSprite(isSkin ? Wardrobe::Thumbnail(*skinInfo) : puzzleSprite);
    coinNumText->text = LanguageTranslater::Instance()->GetText(isSkin ? NewSocket : NewPuzzlePiece);
    coinNumText->font = LanguageTranslater::Instance()->GetFont();
}

Routine RuletRewardWindow::Activate(bool needAd) {
    // Listening begins before the entrance, during which the buttons can already be tapped.
    bool isTaken = false;
    // Declared after isTaken, and so destroyed before it: the listeners hold isTaken by reference
    // and are tied to this object.
    const Object listening;
    closeButton->AddListener(listening, [&] { isTaken = true; });
    noThanksButton->AddListener(listening, [this] { IsEndRulet = true; });
    getButton->OnSuccess.AddListener(listening, [&] { isTaken = true; });

    StartRoutine(ShowAnimation(needAd));
    co_await Until([&] { return isTaken || IsEndRulet; });
    // The entrance may still be waiting to bring in a button. Left running, it would show the
    // decline button again after the lines below have hidden it.
    StopAllRoutines();
    closeButton->Owner().SetActive(false);
    getButton->Owner().SetActive(false);
    noThanksButton->Owner().SetActive(false);
    // A prize both taken and declined before this routine resumes counts as taken.
    if (isTaken) {
        co_await Pay();
    } else {
        ForgetOwed();
    }
    Deactivate();
}

Routine RuletRewardWindow::ShowAnimation(bool needAd) {
    backLight->SetActive(true);
    StartRoutine(ScreenEffects::PopIn(baseImage->Owner(), PopSeconds));
    // The pop-ins are started, not awaited, so this delay runs alongside the first of them.
    co_await Seconds(ButtonDelay);
    StartRoutine(ScreenEffects::PopIn(needAd ? getButton->Owner() : closeButton->Owner(), PopSeconds));
    if (needAd) {
        co_await Seconds(NoThanksDelay);
        StartRoutine(ScreenEffects::FadeInDecline(noThanksButton, NoThanksFadeSeconds));
    }
}

// Each prize is given in the tick that forgets it.
Routine RuletRewardWindow::Pay() {
    ForgetOwed();
    if (info->rewardType == RewardType::Skin) {
        Wardrobe::Grant(SkinGroup::Plug, *skinInfo);
        co_return;
    }
    if (info->rewardType == RewardType::Puzzle) {
        co_await PuzzlePanel::Instance().SuggestGetPuzzle();
        co_return;
    }
    // The presenter may call back after this routine has been stopped.
    const auto haveLanded = std::make_shared<bool>(false);
    MyUserDataManager::Instance()->PresentCoin(info->Num > 0 ? info->Num : CoinsOfBlankSector,
                                               [haveLanded] { *haveLanded = true; });
    // Holds the window open until the coins have landed, as Activate hides it only after Pay ends.
    co_await Until([&] { return *haveLanded; });
}

// Covers the parts that the entrance brings in; one added to ShowAnimation has to be added here
// too.
void RuletRewardWindow::Deactivate() {
    for (SceneObject* part :
         {backLight.Get(), &baseImage->Owner(), &closeButton->Owner(), &getButton->Owner(), &noThanksButton->Owner()}) {
        part->SetActive(false);
    }
}

}  // namespace Cordial
