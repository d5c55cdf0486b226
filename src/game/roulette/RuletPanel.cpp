/*
 * Runs a visit to the prize wheels: an optional normal spin, then bonus spins until the player
 * declines, the sectors run out or the reward window ends the round. For each spin DrawPrize
 * settles the winner and hands it to the reward window before the wheel turns, so the animation
 * merely plays out a known result. The caller's callback runs once per visit, at the first drawn
 * prize or when there is none to draw. SuggestOwedPrize is a separate way in, which shows a prize
 * still owed without any spin.
 */
#include "game/roulette/RuletPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardButton.h"
#include "game/loop/MyAnalyticsManager.h"
#include "game/loop/MyGameManager.h"
#include "game/roulette/Rulet.h"
#include "game/roulette/RuletRewardWindow.h"
#include "game/screens/ScreenEffects.h"
#include "utility/core/MyUnityEvent.h"
#include "utility/easing/Easing.h"
#include "utility/routines/QBUtilities.h"
#include "utility/wicker/uGUIParts.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

constexpr float DropSeconds = 1;
constexpr float PopSeconds = 0.5f;
constexpr float CloseButtonDelay = 3;
constexpr float CloseButtonFadeSeconds = 1;

/// From a whole screen higher, by anchored positions, so that a window that changes its shape on the way still sees it
/// land where it stands.
Routine DropIn(Ref<SceneObject> object) {
    const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
    // Where the object stands now is taken as its resting place, so a second drop must not begin
    // while the first is still running.
    const Vec2 rest = rect->AnchoredPosition();
    co_await QBUtilities::ScalableFloatLerp(DropSeconds, [&](float t) {
        const Vec2 above(0, object->GetComponentInParent<Canvas>()->WindowSize().y);
        rect->SetAnchoredPosition(Lerp(rest + above, rest, Easing::OutBounce(Clamp01(t))));
    });
}

}  // namespace

REGISTER_COMPONENT(RuletPanel);

void RuletPanel::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields.Require("normalRulet", normalRulet).Require("bonusRulet", bonusRulet).Require("spinButton", spinButton);
    fields.Require("bonusSpinButton", bonusSpinButton).Require("bonusSpinButtonNoReward", bonusSpinButtonNoReward);
    fields.Require("bonusSpinText", bonusSpinText).Require("bonusSpinAgainText", bonusSpinAgainText);
    fields.Require("closeButton", closeButton).Require("rewardWindow", rewardWindow);
    fields.Require("normalBG", normalBG).Require("bonusBG", bonusBG).Require("normalContainer", normalContainer);
}

void RuletPanel::Awake() {
    Panel::Awake();
    MyGameManager::Instance()->endFetchEvent.AddListener(*this, [this] { AfterFetch(); });
}

void RuletPanel::AfterFetch() {
    // Copied once the fetch has ended; a visit before that goes by the field's earlier value.
    displayNormalRulet = MyGameManager::Instance()->DisplayNormalRulet;
}

bool RuletPanel::HasOwedPrize() const {
    return rewardWindow->HasOwedPrize();
}

Routine RuletPanel::SuggestOwedPrize() {
    Activate();
    // No wheel is spun on this path, so everything that belongs to a spin is hidden and the reward
    // window stands on the bonus background alone.
    for (SceneObject* part : {&spinButton->Owner(), &normalRulet->Owner(), &bonusRulet->Owner(), normalBG.Get()}) {
        part->SetActive(false);
    }
    HideBonusButtons();
    bonusBG->SetActive(true);
    const bool needAd = rewardWindow->InitOwed();
    co_await rewardWindow->Activate(needAd);
    bonusBG->SetActive(false);
    Deactivate();
}

void RuletPanel::Settle() {
    // The callback is taken out of the field before it runs, so the repeated calls along a visit
    // find it empty, even one made from inside the callback.
    ActionExtentions::SafeInvoke(std::exchange(onSettled, nullptr));
}

void RuletPanel::DrawPrize(Rulet& wheel, bool needAd) {
    // The order matters: the window must know the prize before it is marked as owed, and the
    // caller hears of it only after both. The same wheel's RuletAnimation has to follow, since it
    // uses the target that PickWinner stored.
    rewardWindow->Init(*wheel.PickWinner());
    rewardWindow->Owe(needAd);
    Settle();
}

Routine RuletPanel::SuggestSpin(Action<> settled) {
    onSettled = std::move(settled);
    spinCount = 0;
    Activate();
    spinButton->Owner().SetActive(displayNormalRulet);
    spinButton->SetInteractable(displayNormalRulet);
    normalRulet->Owner().SetActive(displayNormalRulet);
    normalBG->SetActive(displayNormalRulet);
    bonusBG->SetActive(!displayNormalRulet);
    if (displayNormalRulet) {
        co_await SuggestNormalSpin();
    } else {
        co_await DropIn(*bonusBG);
    }

    // Brings back the sectors that the bonus spins of an earlier visit took off.
    bonusRulet->ReMake();
    // Each round takes off the sector under the pointer, so a prize is not offered twice in a
    // visit; three sectors allow at most three spins. The removal is evaluated first, and so
    // happens after a declined offer as well, which the next visit's ReMake undoes.
    do {
        co_await SuggestBonusSpin();
    } while (bonusRulet->RemoveElement(bonusRulet->GetSelectElement()->ID) && isRewardButtonClick &&
             !rewardWindow->IsEndRulet);

    bonusRulet->Owner().SetActive(false);
    normalBG->SetActive(false);
    bonusBG->SetActive(false);
    // A wheel with no sector to spin leaves nothing owed either.
    Settle();
    Deactivate();
}

Routine RuletPanel::SuggestNormalSpin() {
    // The wheel is built when it first opens, and a skin that it offers may have been won since.
    normalRulet->ShowPrizes();
    // Listening begins before the drop, during which the button can already be tapped.
    bool isTapped = false;
    // Declared after isTapped, and so destroyed before the flag to which the listener holds a
    // reference.
    const Object listening;
    spinButton->AddListener(listening, [&] {
        isTapped = true;
        spinButton->SetInteractable(false);
    });
    co_await DropIn(normalContainer->Owner());
    // A tap made during the drop is remembered in the flag, and the spin then starts as soon as
    // the wheel has landed.
    co_await Until([&] { return isTapped; });
    DrawPrize(*normalRulet, false);
    co_await normalRulet->RuletAnimation();
    spinButton->Owner().SetActive(false);
    normalRulet->Owner().SetActive(false);
    co_await rewardWindow->Activate(false);
}

Routine RuletPanel::SuggestBonusSpin() {
    normalBG->SetActive(false);
    bonusBG->SetActive(true);
    // The two texts exclude each other: the first offer shows bonusSpinText, and any later one
    // bonusSpinAgainText.
    bonusSpinText->color.a = spinCount == 0 ? 1 : 0;
    bonusSpinAgainText->color.a = 1 - bonusSpinText->color.a;
    co_await ScreenEffects::PopIn(bonusRulet->Owner(), PopSeconds);
    co_await OfferBonusSpin();
    if (!isRewardButtonClick) {
        // Nothing was drawn, but the caller still has to be told. After an earlier spin in the
        // same visit this does nothing.
        Settle();
        co_return;
    }
    // With IsSpinAfterAd the spin is started by the button without a reward, and the need for an
    // ad passes to the reward window instead.
    DrawPrize(*bonusRulet, IsSpinAfterAd);
    co_await bonusRulet->RuletAnimation();
    MyAnalyticsManager::Instance().SendSpinAgainEvent(++spinCount);
    bonusRulet->Owner().SetActive(false);
    co_await rewardWindow->Activate(IsSpinAfterAd);
}

Routine RuletPanel::OfferBonusSpin() {
    // Cleared for every offer, or the click of the previous round would end the wait below at
    // once. SuggestBonusSpin and the loop in SuggestSpin read it afterwards.
    isRewardButtonClick = false;
    bool isDeclined = false;
    const Object listening;
    bonusSpinButton->OnSuccess.AddListener(listening, [this] { isRewardButtonClick = true; });
    bonusSpinButtonNoReward->AddListener(listening, [this] { isRewardButtonClick = true; });
    closeButton->AddListener(listening, [&] { isDeclined = true; });

    // Started without waiting, so that a tap counts while the button is still popping in.
    StartRoutine(
        ScreenEffects::PopIn(IsSpinAfterAd ? bonusSpinButtonNoReward->Owner() : bonusSpinButton->Owner(), PopSeconds));
    // With IsSpinAfterAd the close button is not brought in, and the handle stays empty.
    const RoutineHandle closeEntrance = IsSpinAfterAd ? RoutineHandle() : StartRoutine(BringInCloseButton());
    co_await Until([&] { return isRewardButtonClick || isDeclined; });
    // Stopped before the buttons are hidden, so that a fade still under way does not go on working
    // on the close button.
    closeEntrance.Stop();
    HideBonusButtons();
}

Routine RuletPanel::BringInCloseButton() {
    closeButton->Owner().SetActive(true);
    // On the first offer the button starts invisible, waits 3 seconds and fades in over 1. On
    // later offers it has its final look from the start.
    closeButton->SetAlpha(spinCount == 0 ? 0 : ScreenEffects::DeclineAlpha);
    if (spinCount == 0) {
        co_await Seconds(CloseButtonDelay);
        co_await ScreenEffects::FadeInDecline(closeButton, CloseButtonFadeSeconds);
    }
}

void RuletPanel::HideBonusButtons() {
    bonusSpinButton->Owner().SetActive(false);
    bonusSpinButtonNoReward->Owner().SetActive(false);
    closeButton->Owner().SetActive(false);
}

}  // namespace Cordial
