#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/promotion/CrossPromotionAdSettings.h"
#include "framework/promotion/UIVideoPlayer.h"

namespace Cordial::RoverAvizuv::CrossPromotion {

/// A small video that advertises another app; a tap opens that app's link.
class CrossPromotionAdPlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// Shows the next entry, or hides when there is none.
    void Play();
    void Show();
    /// The video plays on unseen.
    void Hide() { SetShown(false); }

    static std::string AddLinkParameters(const std::string& link, const CrossPromotionAdSetting& setting);
    static Routine GetRequest(std::string uri);

private:
    void SetShown(bool isShown);
    void ReportImpression(const CrossPromotionAdSetting& entry);

    Ref<Button> crossPromotionAdButton;
    Ref<UIVideoPlayer> uiVideoPlayer;
    Ref<Text> adTitle;
    Ref<CanvasGroup> canvasGroup;
    bool playOnStart = true;
};

}  // namespace Cordial::RoverAvizuv::CrossPromotion
