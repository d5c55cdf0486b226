#include "game/skins/windows/ChestSkinGetPanel.h"

#include "engine/assets/Fields.h"
#include "game/loop/UIManager.h"
#include "game/skins/windows/PhoneSkinGetWindow.h"

namespace Cordial {

REGISTER_COMPONENT(ChestSkinGetPanel);

void ChestSkinGetPanel::Describe(Fields& fields) {
    GameStatePanel::Describe(fields);
    fields.Require("phoneSkinGetWindow", phoneSkinGetWindow);
}

void ChestSkinGetPanel::Awake() {
    GameStatePanel::Awake();
    // Not in the routine that waits for the window: the end of a challenge stops that one.
    phoneSkinGetWindow->OnClose.AddListener(*this, [this] { Deactivate(); });
}

Routine ChestSkinGetPanel::ShowPhoneSkinWindow(bool isReward) {
    UIManager::Instance()->showPhoneSkinWindowEvent.Invoke();
    image->Owner().SetActive(true);
    co_await phoneSkinGetWindow->Suggest(isReward);
}

}  // namespace Cordial
