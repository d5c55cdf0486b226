#pragma once

#include "game/screens/GameStatePanel.h"

namespace Cordial {

class PhoneSkinGetWindow;

/// The screen for a phone skin that is won away from the stage-clear screen. Its caller sets the skin, then activates
/// it.
class ChestSkinGetPanel : public GameStatePanel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    /// Ends when the window has closed and the screen begins to hide. Run it elsewhere, since hiding would stop it.
    Routine SuggestGetSkin(bool isReward) { return ShowPhoneSkinWindow(isReward); }
    /// Activates the screen and offers the pending skin when no other window stands, as the launch does; nothing waits
    /// for it.
    void OfferInTurn(bool isReward);

private:
    Routine ShowPhoneSkinWindow(bool isReward);
    void ShowWindow(bool isReward);

    Ref<PhoneSkinGetWindow> phoneSkinGetWindow;
    bool isInTurn = false;  ///< Its window stands in the queue of windows.
};

}  // namespace Cordial
