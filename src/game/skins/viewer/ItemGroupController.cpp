/*
 * Switches between the pages of skins and sells random skins for coins. Prepare wires the buttons
 * once, and each Activate sets up the tabs and opens the page of the tab that the list returns.
 * The current tab decides which page is shown, drawn from and priced, so it must be set before any
 * of these are asked for. After a change of tab or coins and at the end of a draw,
 * UpdateButtonState brings price, balance and buttons back in line. Deactivate lets the pages
 * apply their picks.
 */
#include "game/skins/viewer/ItemGroupController.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdManager.h"
#include "game/loop/MyGameManager.h"
#include "game/screens/NotiifcationMark.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/viewer/ItemGroup.h"
#include "game/skins/viewer/TabButtonList.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/wicker/RewardButton.h"
#include "utility/widgets/GetCoinEffect.h"

namespace Cordial {

using QuarryUtilities::MyUserDataManager;
using QuarryUtilities::MyVibrationManager;
using QuarryUtilities::VibrationType;

namespace {

/// With one skin of the page unlocked, with two, and so on. The last holds from there on.
constexpr std::array StepUpPrices{100, 200, 500, 1000, 2000, 3000, 4000, 5000, 6000};
constexpr int VideoCoins = 300;
// The number of coin pictures in the effect, which is separate from the amount paid out.
constexpr int VideoCoinImages = 15;

}  // namespace

REGISTER_COMPONENT(ItemGroupController);

void ItemGroupController::Describe(Fields& fields) {
    fields.Require("tabList", tabList).Require("itemGroupList", itemGroupList);
    fields.Require("priceText", priceText).Require("coinAmountText", coinAmountText);
    fields.Require("unlockNotif", unlockNotif).Require("guardImage", guardImage).Require("coinEffect", coinEffect);
    fields.Require("randomUnlockButton", randomUnlockButton).Require("addCoinButton", addCoinButton);
    fields.Add("onColor", onColor).Add("onShadowColor", onShadowColor);
    fields.Add("offColor", offColor).Add("offShadowColor", offShadowColor);
}

void ItemGroupController::Prepare() {
    for (BaseItemGroup* page : itemGroupList) {
        page->Pepare();
    }
    randomUnlockButton->ResistEvent([this] { OnTapRandomUnlock(); });
    addCoinButton->ResistEvent([this] { OnTapAddCoin(); });
    unlockNotif->SetCondition([this] { return CanAfford(); });
}

void ItemGroupController::Activate() {
    Owner().SetActive(true);
    std::vector<AssetRef<Sprite>> tabIcons;
    for (BaseItemGroup* page : itemGroupList) {
        tabIcons.push_back(page->thumbnail);
        page->Deactivate();
    }
    // The icons go in page order because a tab's TabId is used as the index into itemGroupList.
    currentTab = tabList->Prepare(tabIcons, [this](ItemTabButton& tab) { OnSelect(tab); });
    CurrentPage().Activate();
    currentTab->On();
    UpdateButtonState();
}

void ItemGroupController::Deactivate() {
    for (BaseItemGroup* page : itemGroupList) {
        // Each page is asked, not just the one on show, because picks made on several tabs are all
        // worn at closing.
        page->DecideItem();
        page->Deactivate();
    }
    coinEffect->Clean();
    Owner().SetActive(false);
    randomUnlockButton->StopAppeal();
    addCoinButton->StopAppeal();
}

void ItemGroupController::OnSelect(ItemTabButton& tab) {
    // Without a current tab there is no page to leave yet. The guard image stands for a running
    // draw, whose page must stay up until it ends.
    if (!currentTab || currentTab.Get() == &tab || guardImage->IsActive()) {
        return;
    }
    // CurrentPage goes by currentTab, so the old page has to be put away before the tab changes.
    CurrentPage().Deactivate();
    currentTab->Off();
    currentTab = tab;
    CurrentPage().Activate();
    currentTab->On();
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactLight);
    UpdateButtonState();
}

BaseItemGroup& ItemGroupController::CurrentPage() const {
    return *itemGroupList.at(currentTab->TabId);
}

int ItemGroupController::GetCurrentPrice() const {
    if (!Wicker::SkinDataManager::Instance().IsStepupPrice) {
        return MyGameManager::Instance()->SkinPrice;
    }
    // With 0 or 1 skins unlocked the price is 100, with 3 it is 500, and from 9 on it is 6000. The
    // clamp keeps the index between 0 and 8.
    return StepUpPrices[std::clamp<int>(CurrentPage().UnlockedItemAmount(), 1, StepUpPrices.size()) - 1];
}

bool ItemGroupController::CanAfford() const {
    return MyUserDataManager::Instance()->CurrentCoinNum() >= GetCurrentPrice();
}

void ItemGroupController::ShowBalance() {
    coinAmountText->text = std::to_string(MyUserDataManager::Instance()->CurrentCoinNum());
}

void ItemGroupController::UpdateButtonState() {
    const bool canAfford = CanAfford();
    ShowBalance();
    priceText->text = std::to_string(GetCurrentPrice());
    // A page with every skin unlocked has nothing left to sell. This must come before the appeal
    // below, which skips a button that is not active.
    randomUnlockButton->Owner().SetActive(CurrentPage().UnlockedItemAmount() < CurrentPage().MaxItemAmount());
    randomUnlockButton->UpdateRaycastTarget(canAfford);
    randomUnlockButton->ChangeColor(canAfford ? onColor : offColor, canAfford ? onShadowColor : offShadowColor);
    if (addCoinButton->Owner().IsActiveInHierarchy()) {
        addCoinButton->Activate();
    }

    // Both appeals stop first, so at most one button calls for attention: the draw if the coins
    // suffice, otherwise the video.
    randomUnlockButton->StopAppeal();
    addCoinButton->StopAppeal();
    AppealButton& advised = canAfford ? *randomUnlockButton : *addCoinButton;
    if (advised.Owner().IsActiveInHierarchy()) {
        advised.PlayAppeal();
    }
    unlockNotif->Show();
}

void ItemGroupController::OnTapRandomUnlock() {
    if (!CanAfford() || guardImage->IsActive()) {
        return;
    }
    // The price as it stands before the skin that it buys, which the draw saves before it returns.
    const int price = GetCurrentPrice();
    // Up before the draw starts, because it blocks a second purchase and a change of tab until
    // OnRandomUnlockedCallback takes it down.
    guardImage->SetActive(true);
    StartRoutine(CurrentPage().RandomUnlock([this](BaseItemIcon&) { OnRandomUnlockedCallback(); }));
    MyUserDataManager::Instance()->SpendCoin(price, true);
    // Just the balance is refreshed here. The price and the state of the buttons wait for the
    // callback, so they don't change during the flashes.
    ShowBalance();
    randomUnlockButton->StopAppeal();
}

void ItemGroupController::OnRandomUnlockedCallback() {
    guardImage->SetActive(false);
    // The winner's icon counts as unlocked by now, so a step-up price moves on and may no longer
    // be affordable.
    UpdateButtonState();
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactLight);
}

void ItemGroupController::OnTapAddCoin() {
    using namespace RoverAvizuv::Ads;
    // The reward can arrive after this component is gone, so the callback holds a Ref and tests it
    // before use.
    AdManager::Instance().ShowRewardBasedVideoWithKey("AddCoin", [self = Ref(this)](const auto& /*reward*/) {
        if (self) {
            self->AddCoins();
        }
    });
}

void ItemGroupController::AddCoins() {
    coinEffect->PlayEffect(VideoCoinImages);
    MyUserDataManager::Instance()->PresentCoin(VideoCoins);
    // Comes after the payment so that the new coins count: 250 coins and a price of 500 become
    // 550, and the draw button turns on.
    UpdateButtonState();
}

}  // namespace Cordial
