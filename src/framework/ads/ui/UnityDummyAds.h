#pragma once

#include "engine/scene/Component.h"

namespace Cordial {
class Button;
class Text;
}  // namespace Cordial

namespace Cordial::RoverAvizuv::Ads::UI {

/// The full-screen view that a development build shows in place of an ad.
class UnityDummyAds : public Component {
public:
    enum class AdType { Interstitial, Rewarded, AppOpen };

    void Describe(Fields& fields) override;
    void Awake() override;

    void Show(AdType shown);
    void Hide() { Owner().SetActive(false); }
    /// Leaves it up when it shows another type.
    void Hide(AdType hidden);
    void UpdateLabel();
    void OnClickCloseButton() const;

private:
    Ref<Text> label;
    Ref<Button> closeButton;
    AdType type = AdType::Interstitial;
};

}  // namespace Cordial::RoverAvizuv::Ads::UI
