/*
 * Offers the pending phone skin, which is kept in the game manager and so must be set there before
 * Show. Show builds the model and brings in one button, either for a video or for free. GetSkin
 * grants the skin but leaves it pending; Close is what clears it, and then raises OnClose.
 */
#include "game/skins/windows/PhoneSkinGetWindow.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "game/loop/MyGameManager.h"
#include "game/screens/ScreenEffects.h"
#include "game/skins/ReplicaSkin.h"
#include "game/skins/Wardrobe.h"
#include "utility/ui/UGUIButton.h"

namespace Cordial {
namespace {

constexpr float ButtonDelay = 0.2f;
constexpr float PopSeconds = 0.5f;

// Returns a reference to the manager's own pointer, so that the exchange in Close clears it there
// and not in a copy.
const SkinInfo*& PendingSkin() {
    return MyGameManager::Instance()->skinInfoInGetStage;
}

Routine BringIn(Ref<SceneObject> button) {
    co_await Seconds(ButtonDelay);
    co_await ScreenEffects::PopIn(button, PopSeconds);
}

}  // namespace

REGISTER_COMPONENT(PhoneSkinGetWindow);

void PhoneSkinGetWindow::Describe(Fields& fields) {
    SkinOfferWindow::Describe(fields);
    fields.Require("notRewardButton", notRewardButton).Require("modelView", modelView);
}

void PhoneSkinGetWindow::Awake() {
    SkinOfferWindow::Awake();
    rewardButton->AddListener(*this, [this] { ShowVideo("GetPhoneSkin", [this] { GetSkin(); }); });
    notRewardButton->AddListener(*this, [this] {
        notRewardButton->Owner().SetActive(false);
        GetSkin();
    });
}

void PhoneSkinGetWindow::Show(bool isReward) {
    if (!PendingSkin()) {
        return;
    }
    // Close only hides the model, so the one from the last offer may still be here.
    if (skinObj) {
        skinObj->DestroyNow();
    }
    auto& model = Instantiate<ReplicaSkin>(*PendingSkin()->skins.front(), {.parent = modelView.Get()});
    model.BecomeUIObj();
    skinObj = model.Owner();
    modelView->SetActive(true);
    ShowOffer(isReward);
    // Both go off first, so that no button of an earlier offer stands beside the one that BringIn
    // pops in after 0.2 seconds.
    rewardButton->Owner().SetActive(false);
    notRewardButton->Owner().SetActive(false);
    StartRoutine(BringIn((isReward ? rewardButton : notRewardButton)->Owner()));
}

Routine PhoneSkinGetWindow::Suggest(bool isReward) {
    Show(isReward);
    co_await Until([this] { return !Owner().IsActive(); });
}

void PhoneSkinGetWindow::GetSkin() {
    if (PendingSkin()) {
        Wardrobe::Grant(SkinGroup::Phone, *PendingSkin());
        // Close calls this again for the same skin, which is still pending, so the manager must
        // accept a second call.
        MyGameManager::Instance()->SettleOwedSkin(*PendingSkin());
        ShowUnlocked();
    }
}

void PhoneSkinGetWindow::Close() {
    SkinOfferWindow::Close();
    modelView->SetActive(false);
    // Cleared before OnClose, so that a listener already finds nothing pending.
    if (const SkinInfo* skin = std::exchange(PendingSkin(), nullptr)) {
        MyGameManager::Instance()->SettleOwedSkin(*skin);
    }
    OnClose.Invoke();
}

}  // namespace Cordial
