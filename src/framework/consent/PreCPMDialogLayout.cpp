/*
 * Chooses the phone or the tablet look by the display's size in inches, 6.2 and above being a
 * tablet, and applies its placement, font size and corner radii.
 */
#include "framework/consent/PreCPMDialogLayout.h"

#include "engine/assets/Fields.h"
#include "framework/device/ScreenUtility.h"

namespace Cordial::RoverAvizuv::Consent {

namespace {

struct Look {
    std::string_view placement;
    float fontSize;
    float cornerDivisor;
};

constexpr float SmallestTabletInches = 6.2f;
constexpr Look Phone{"Mobile", 40, 1};
constexpr Look Tablet{"Tablet", 32, 1.5f};

}  // namespace

REGISTER_COMPONENT(PreCPMDialogLayout);

void PreCPMDialogLayout::Describe(Fields& fields) {
    fields.Require("rects", rects).Add("roundeds", roundeds).Add("texts", texts);
}

void PreCPMDialogLayout::UpdateLayout() {
    const Look& look = ScreenUtility::GetDisplayInchSize() < SmallestTabletInches ? Phone : Tablet;
    rects->ApplyRectTransform(look.placement);
    for (const Ref<Text>& text : texts) {
        text->fontSize = look.fontSize;
    }
    for (const Ref<Image>& image : roundeds) {
        // Multiplying by the previous divisor undoes the last pass, so repeated calls do not
        // shrink the corners further: on a tablet 30 becomes 20, then 20 * 1.5 / 1.5 stays 20.
        image->radius *= cornerDivisor / look.cornerDivisor;
    }
    cornerDivisor = look.cornerDivisor;
}

}  // namespace Cordial::RoverAvizuv::Consent
