/*
 * Gives the phone skin window a screen of its own, in one of two ways. SuggestGetSkin shows it at
 * once and lets the caller wait for the end, while OfferInTurn first waits for its place in the
 * queue of windows. Both go through ShowWindow, and the listener on the window's OnClose takes the
 * screen down again.
 */
#include "game/skins/windows/ChestSkinGetPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/WindowQueue.h"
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
    phoneSkinGetWindow->OnClose.AddListener(*this, [this] {
        Deactivate();
        // Only an offer that came through the queue gives its place back. The flag is cleared in
        // the same step, so a later window from SuggestGetSkin doesn't give up a turn it never
        // had.
        if (std::exchange(isInTurn, false)) {
            WindowQueue::Current().Close(*this);
        }
    });
}

void ChestSkinGetPanel::OfferInTurn(bool isReward) {
    WindowQueue::Current().Open(*this, [this, isReward] {
        isInTurn = true;
        Activate();
        ShowWindow(isReward);
    });
}

Routine ChestSkinGetPanel::ShowPhoneSkinWindow(bool isReward) {
    ShowWindow(isReward);
    co_await Until([this] { return !phoneSkinGetWindow->Owner().IsActive(); });
}

void ChestSkinGetPanel::ShowWindow(bool isReward) {
    UIManager::Instance()->showPhoneSkinWindowEvent.Invoke();
    image->Owner().SetActive(true);
    phoneSkinGetWindow->Show(isReward);
}

}  // namespace Cordial
