/*
 * Runs the offer that the skin windows share, from the first message to the news of the unlock. A
 * subclass calls ShowOffer, then ShowVideo if the skin costs one, and ShowUnlocked once it has
 * granted the skin. The reward button can be tapped only while WatchForVideo finds a video loaded,
 * unless the offer is free. The two closing buttons call the virtual Close, so a subclass's own
 * clean-up runs with either.
 */
#include "game/skins/windows/SkinOfferWindow.h"

#include "engine/assets/Fields.h"
#include "game/ads/MyAdManager.h"
#include "game/screens/ScreenEffects.h"
#include "utility/ui/UGUIButton.h"

namespace Cordial {
namespace {

constexpr float NoThanksDelay = 3;
constexpr float NoThanksFadeSeconds = 0.5f;

}  // namespace

void SkinOfferWindow::Describe(Fields& fields) {
    fields.Require("rewardButton", rewardButton).Require("noThanksButton", noThanksButton);
    fields.Require("gotSkinButton", gotSkinButton);
    fields.Require("suggestSkinGetMessage", suggestSkinGetMessage).Require("skinUnlockMessage", skinUnlockMessage);
}

void SkinOfferWindow::Awake() {
    noThanksButton->AddListener(*this, [this] { Close(); });
    gotSkinButton->AddListener(*this, [this] { Close(); });
}

void SkinOfferWindow::Close() {
    Owner().SetActive(false);
}

void SkinOfferWindow::ShowOffer(bool needsVideo) {
    suggestSkinGetMessage->SetActive(true);
    skinUnlockMessage->SetActive(false);
    noThanksButton->Owner().SetActive(false);
    Owner().SetActive(true);
    // An earlier offer may have left the button disabled while it waited for a video, and a free
    // offer starts no watch that would enable it again.
    rewardButton->SetInteractable(true);
    if (needsVideo) {
        StartRoutine(WatchForVideo());
        StartRoutine(BringInNoThanks());
    }
}

void SkinOfferWindow::ShowVideo(const std::string& key, Action<> onSuccess) {
    rewardButton->Owner().SetActive(false);
    // The callbacks can come after the window is gone, so both test this reference first. Success
    // counts even if the window has been switched off meanwhile; a failure then changes nothing.
    const Ref self(this);
    MyAdManager::Instance().ShowRewardVideo(
        key,
        [self, onSuccess = std::move(onSuccess)] {
            if (self) {
                onSuccess();
            }
        },
        [self] {
            if (self && self->IsActiveAndEnabled()) {
                self->rewardButton->Owner().SetActive(true);
                // Another try needs a loaded video as well, so the watch starts over.
                self->StartRoutine(self->WatchForVideo());
            }
        });
}

void SkinOfferWindow::ShowUnlocked() {
    suggestSkinGetMessage->SetActive(false);
    skinUnlockMessage->SetActive(true);
}

Routine SkinOfferWindow::WatchForVideo() {
    const auto isLoaded = [] { return MyAdManager::Instance().IsRewardVideoLoaded(); };
    // Set once before the wait, so the button is disabled from the start if no video is ready.
    rewardButton->SetInteractable(isLoaded());
    co_await Until(isLoaded);
    rewardButton->SetInteractable(true);
}

Routine SkinOfferWindow::BringInNoThanks() {
    // The decline button starts to fade in 3 seconds after the offer and takes another 0.5.
    co_await Seconds(NoThanksDelay);
    co_await ScreenEffects::FadeInDecline(noThanksButton, NoThanksFadeSeconds);
}

}  // namespace Cordial
