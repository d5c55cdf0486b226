/*
 * Polls on enabling and on each update whether a rewarded video is loaded, and passes the answer
 * to the button.
 */
#include "game/ads/RewardButtonInteractableController.h"

#include "game/ads/MyAdManager.h"
#include "utility/ui/UGUIButton.h"

namespace Cordial {

REGISTER_COMPONENT(RewardButtonInteractableController);

void RewardButtonInteractableController::Awake() {
    rewardButton = GetComponent<QuarryUtilities::UGUIButton>();
}

void RewardButtonInteractableController::Update() {
    // Comparing first means the button is set only on a change, not every frame.
    if (const bool isLoaded = MyAdManager::Instance().IsRewardVideoLoaded(); rewardButton->Interactable() != isLoaded) {
        rewardButton->SetInteractable(isLoaded);
    }
}

}  // namespace Cordial
