#pragma once

#include "engine/scene/Component.h"
#include "framework/ads/AdManager.h"

namespace Cordial {
class Button;
}

namespace Cordial::RoverAvizuv::Ads::UI {

class PreAdsDialogAnimation;

/// The notice that stands for a moment before a full-screen ad, with a way out should the ad never end.
/// A request's `onStart` marks the start of the notice, not of the ad.
class PreAdsDialog : public Component {
public:
    using Key = AdManager::Key;
    using OnFailure = AdManager::OnFailure;

    void Describe(Fields& fields) override;
    void Awake() override;

    void ShowInterstitial(Action<> onSuccess, OnFailure onFailure, Action<> onStart);
    void ShowInterstitialWithKey(Key key, Action<> onSuccess, OnFailure onFailure, Action<> onStart);
    void ShowAppOpenAd(Action<> onSuccess, OnFailure onFailure, Action<> onStart);
    void ShowAppOpenAdWithKey(Key key, Action<> onSuccess, OnFailure onFailure, Action<> onStart);

    virtual void Show();
    virtual void StartAd();
    virtual void HideAll();
    /// Reports a failure. The ad's own end is still reported when it comes.
    void OnClickCloseButton() { Fail(AdManager::Error::FailedToPlay); }

    float Delay() const { return delay; }
    bool IsShown() const { return isShown; }

private:
    static constexpr float DelaysUntilCloseButton = 1.5f;

    /// Puts the notice up unless the gate refused or it is up already. False, and a failure, when it did not.
    bool Begin(AdType type, AdManager::Error gate, const OnFailure& onFailure, const Action<>& onStart);
    void AfterDelay(Action<> showAd) const;
    /// Runs the callback, if there is one, and takes the notice down.
    void Finish(const Action<>& report);
    /// Tells the request in progress, unless it has been told already.
    void Fail(AdManager::Error error);

    float delay = 1;  ///< Real seconds; 0 or less goes straight to the ad.
    Ref<Button> closeButton;
    bool isShown = false;
    AdType adType = AdType::Interstitial;
    OnFailure pendingFailure;
};

}  // namespace Cordial::RoverAvizuv::Ads::UI
