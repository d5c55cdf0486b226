/*
 * Shows one panel for three ad types. Show stores the type, and that value then decides the label,
 * whether a typed Hide applies, and which AdManager method the close button calls.
 */
#include "framework/ads/ui/UnityDummyAds.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/AdManager.h"

namespace Cordial::RoverAvizuv::Ads::UI {

REGISTER_COMPONENT(UnityDummyAds);

void UnityDummyAds::Describe(Fields& fields) {
    fields.Add("_label", label).Require("closeButton", closeButton);
}

void UnityDummyAds::Awake() {
    Owner().KeepAcrossScenes();
    closeButton->onClick.AddListener(*this, [this] { OnClickCloseButton(); });
}

void UnityDummyAds::Show(AdType shown) {
    type = shown;
    UpdateLabel();
    Owner().SetActive(true);
}

void UnityDummyAds::Hide(AdType hidden) {
    // A hide for an interstitial does not take down a rewarded ad that has replaced it.
    if (type == hidden) {
        Hide();
    }
}

void UnityDummyAds::UpdateLabel() {
    // The label is optional in the fields; without it, the title is looked up by path once and
    // kept.
    if (!label) {
        label = Ref<SceneObject>(Owner().Find("Background/SafeAreaBounds/Title"))->GetComponent<Text>();
    }
    label->text = fmt::format("Dummy {} Ad", EnumName(type));
}

void UnityDummyAds::OnClickCloseButton() const {
    switch (type) {
    case AdType::Interstitial: return AdManager::Instance().HideInterstitial();
    case AdType::Rewarded: return AdManager::Instance().HideRewardBasedVideo();
    case AdType::AppOpen: return AdManager::Instance().HideAppOpen();
    }
}

}  // namespace Cordial::RoverAvizuv::Ads::UI
