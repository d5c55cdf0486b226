/*
 * Puts a notice up before a full-screen ad and takes it down when the ad ends or fails. A request
 * passes Begin(), which refuses it or marks the dialog as shown, waits in AfterDelay(), and ends
 * in Finish(), directly or through Fail(). StartAd() runs in between, when the ad reports its
 * start. The failure callback of the current request is kept in pendingFailure, so that the close
 * button can reach it too.
 */
#include "framework/ads/ui/PreAdsDialog.h"

#include "engine/assets/Fields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/ui/PreAdsDialogAnimation.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/core/MonoBehaviourExtensions.h"

namespace Cordial::RoverAvizuv::Ads::UI {

using Error = AdManager::Error;

REGISTER_COMPONENT(PreAdsDialog);

void PreAdsDialog::Describe(Fields& fields) {
    fields.Add("delay", delay).Require("closeButton", closeButton);
}

void PreAdsDialog::Awake() {
    Owner().KeepAcrossScenes();
    closeButton->onClick.AddListener(*this, [this] { OnClickCloseButton(); });
}

void PreAdsDialog::ShowInterstitial(Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    ShowInterstitialWithKey(AdManager::DefaultInterstitialAdKey, std::move(onSuccess), std::move(onFailure),
                            std::move(onStart));
}

void PreAdsDialog::ShowInterstitialWithKey(Key key, Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    AdManager& ads = AdManager::Instance();
    if (delay <= 0) {
        ads.ShowInterstitialWithKey(key, std::move(onSuccess), std::move(onFailure), std::move(onStart));
    } else if (Begin(AdType::Interstitial, ads.EnsureCanShowInterstitial(key), onFailure, onStart)) {
        const auto failed = [this, onFailure](Error error) {
            pendingFailure = onFailure;  // Even when the close button has reported already.
            Fail(error);
        };
        // The callbacks are captured by value, since this method has returned long before the
        // delay is over.
        AfterDelay([this, &ads, key, onSuccess, failed] {
            // The caller's onStart is not passed along: Begin() has called it already, and its
            // place is taken by StartAd().
            ads.ShowInterstitialWithKey(key, [this, onSuccess] { Finish(onSuccess); }, failed, [this] { StartAd(); });
        });
    }
}

void PreAdsDialog::ShowAppOpenAd(Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    ShowAppOpenAdWithKey(AdManager::DefaultAppOpenAdKey, std::move(onSuccess), std::move(onFailure),
                         std::move(onStart));
}

void PreAdsDialog::ShowAppOpenAdWithKey(Key key, Action<> onSuccess, OnFailure onFailure, Action<> onStart) {
    AdManager& ads = AdManager::Instance();
    if (delay <= 0 || !ads.ShouldShowPreAdsDialogForAppOpenAds()) {
        ads.ShowAppOpenAdWithKey(key, std::move(onSuccess), std::move(onFailure), std::move(onStart));
    } else if (Begin(AdType::AppOpen, ads.EnsureCanShowAppOpenAd(key), onFailure, onStart)) {
        // Unlike the interstitial path, this one does not restore pendingFailure. If the close
        // button has emptied it, a later failure of the ad still hides the notice but is not
        // reported again.
        AfterDelay([this, &ads, key, onSuccess] {
            ads.ShowAppOpenAdWithKey(
                key, [this, onSuccess] { Finish(onSuccess); }, [this](Error error) { Fail(error); },
                [this] { StartAd(); });
        });
    }
}

bool PreAdsDialog::Begin(AdType type, Error gate, const OnFailure& onFailure, const Action<>& onStart) {
    // The gate's own error takes precedence; a request that is refused only because a notice is up
    // gets FailedToPlay. Neither kind calls onStart.
    if (gate != Error::None || isShown) {
        if (onFailure) {
            onFailure(gate != Error::None ? gate : Error::FailedToPlay);
        }
        return false;
    }
    adType = type;
    pendingFailure = onFailure;
    // Sets isShown before onStart runs, so a request for another notice made inside that callback
    // is refused.
    Show();
    if (onStart) {
        onStart();
    }
    return true;
}

void PreAdsDialog::AfterDelay(Action<> showAd) const {
    // Not on this object, whose routines end when it is hidden.
    DoAfterSecondsRealtime(ApplicationStatusDetector::Instance(), delay, std::move(showAd));
}

void PreAdsDialog::Finish(const Action<>& report) {
    if (report) {
        // Runs while isShown is still set, so the callback cannot put up a new notice from within.
        Guarded(*this, report);
    }
    pendingFailure = nullptr;
    HideAll();
}

void PreAdsDialog::Fail(Error error) {
    // Binding copies the callback, so Finish() can clear the member. With nothing pending, an
    // empty action is passed and only the hiding remains.
    Finish(pendingFailure ? std::bind_front(pendingFailure, error) : Action<>());
}

void PreAdsDialog::Show() {
    closeButton->Owner().SetActive(false);
    isShown = true;
    if (auto* animation = GetComponent<PreAdsDialogAnimation>()) {
        animation->OnShown(adType, delay);
    } else {
        Owner().SetActive(true);
    }
}

void PreAdsDialog::StartAd() {
    if (auto* animation = GetComponent<PreAdsDialogAnimation>()) {
        animation->OnStarted(adType);
    }
    if (IsActiveAndEnabled()) {
        // The button appears 1.5 delays after the ad starts, so a delay of 2 seconds gives 3. The
        // timer runs on this object and therefore ends when the object is hidden.
        DoAfterSecondsRealtime(*this, delay * DelaysUntilCloseButton, [this] { closeButton->Owner().SetActive(true); });
    }
}

void PreAdsDialog::HideAll() {
    // Cleared first, so anything that OnHidden() triggers already finds the dialog free.
    isShown = false;
    if (auto* animation = GetComponent<PreAdsDialogAnimation>()) {
        animation->OnHidden(adType);
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace Cordial::RoverAvizuv::Ads::UI
