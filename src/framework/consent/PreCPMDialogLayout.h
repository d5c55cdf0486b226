#pragma once

#include "engine/ui/Text.h"
#include "framework/ui/RectTranformValuesContainer.h"

namespace Cordial::RoverAvizuv::Consent {

/// Lays the notice before the consent form out for a phone or for a tablet.
class PreCPMDialogLayout : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { UpdateLayout(); }

    void UpdateLayout();

private:
    Ref<UI::RectTranformValuesContainer> rects;
    std::vector<Ref<Image>> roundeds;
    std::vector<Ref<Text>> texts;
    float cornerDivisor = 1;  ///< What the authored corner radii have been divided by.
};

}  // namespace Cordial::RoverAvizuv::Consent
