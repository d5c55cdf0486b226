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

Routine ChestSkinGetPanel::ShowPhoneSkinWindow(bool isReward) {
    UIManager::Instance()->showPhoneSkinWindowEvent.Invoke();
    image->Owner().SetActive(true);
    co_await phoneSkinGetWindow->Suggest(isReward);
    Deactivate();
}

}  // namespace Cordial
