#pragma once

#include "framework/ads/ui/PreAdsDialogAnimation.h"

namespace Cordial {

class Image;
class Text;

/// The game's look of the ad-break notice: two plugs slide together under a few words in the player's language.
class SparkwellPreAdsDialogAnimation : public RoverAvizuv::Ads::UI::PreAdsDialogAnimation {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnShown(RoverAvizuv::Ads::AdType type, float delay) override;

private:
    void SetLabels() const;
    void PlacePlugs(float progress) const;

    Ref<Image> rightPlug;
    Ref<Image> leftPlug;
    Ref<Text> mainLabel;
    Ref<Text> subLabel;
    // As authored. Read anew at each showing, they would drift whenever a slide is cut short.
    Vec2 rightTarget{};
    Vec2 leftTarget{};
};

}  // namespace Cordial
