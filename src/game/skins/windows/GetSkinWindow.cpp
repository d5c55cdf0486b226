/*
 * Gives out a background or plug skin and tells the caller when the matter is over. Show stores
 * the callback, and Settle runs it at whichever comes first, the gift or the closing of the
 * window. The kind of the free first skin follows SkinOfPresentBox, while the video always leads
 * to a background. Both ways end in GetSkin, which picks a locked skin and grants it.
 */
#include "game/skins/windows/GetSkinWindow.h"

#include "engine/assets/Fields.h"
#include "game/loop/MyGameManager.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/Wardrobe.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/ui/UGUIButton.h"

namespace Cordial {

REGISTER_COMPONENT(GetSkinWindow);

void GetSkinWindow::Describe(Fields& fields) {
    SkinOfferWindow::Describe(fields);
    fields.Add("color", color).Require("floorSkinImage", floorSkinImage).Require("socketSkinImage", socketSkinImage);
    fields.Require("floorView", floorView).Require("socketView", socketView);
    fields.Require("rewardButtonMessages", rewardButtonMessages);
}

void GetSkinWindow::Awake() {
    SkinOfferWindow::Awake();
    rewardButton->AddListener(*this, [this] { OnTapReward(); });
}

bool GetSkinWindow::IsFirstGetSkin() const {
    // Both must hold: the manager allows a free skin, and the stored flag, true at first, hasn't
    // been cleared by a free tap.
    return MyGameManager::Instance()->CanFreeGetSkin && isFirstGetSkin.GetValue();
}

void GetSkinWindow::Show(Action<> settled) {
    onSettled = std::move(settled);
    rewardButton->Owner().SetActive(true);
    rewardButtonMessages[0]->SetActive(IsFirstGetSkin());
    rewardButtonMessages[1]->SetActive(!IsFirstGetSkin());
    ShowOffer(!IsFirstGetSkin());
}

void GetSkinWindow::Close() {
    Settle();
    SkinOfferWindow::Close();
}

void GetSkinWindow::Settle() {
    // The field is emptied before the call, so the callback runs at most once for each Show, and a
    // new one set from inside it isn't lost.
    QuarryUtilities::ActionExtentions::SafeInvoke(std::exchange(onSettled, nullptr));
}

void GetSkinWindow::OnTapReward() {
    if (!IsFirstGetSkin()) {
        ShowVideo("GetSkin", [this] { GetFloorSkin(); });
        return;
    }
    if (MyGameManager::Instance()->SkinOfPresentBox == "Floor") {
        GetFloorSkin();
    } else {
        GetSocketSkin();
    }
    isFirstGetSkin.SetValue(false);
}

void GetSkinWindow::GetSkin(SkinGroup group, QuarryUtilities::UGUIImage& picture) {
    const SkinInfo* skin = Wicker::SkinDataManager::Instance().GetLockedSkin(group, false);
    if (!skin) {
        // Close also settles, so the caller hears of it even when there was nothing left to give.
        Close();
        return;
    }
    floorView->SetActive(group == SkinGroup::Background);
    socketView->SetActive(group == SkinGroup::Plug);
    picture.SetSprite(Wardrobe::Thumbnail(*skin));
    picture.SetColor(color);
    Wardrobe::Grant(group, *skin);
    ShowUnlocked();
    QuarryUtilities::MyUserDataManager::Instance()->OnRewardSkinGet();
    // Comes last, so the skin is already granted and on show when the callback runs. The window
    // stays open, and the Settle in Close then finds an empty callback.
    Settle();
}

}  // namespace Cordial
