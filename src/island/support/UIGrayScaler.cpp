/*
 * Switches an image's grayscale flag on and restores the flag recorded under the image's serial.
 */
#include "island/support/UIGrayScaler.h"

#include "engine/assets/Fields.h"

namespace Cordial::Zarodiva {

REGISTER_COMPONENT(UIGrayScaler);

void UIGrayScaler::Describe(Fields& fields) {
    fields.Add("grayScaleMaterial", grayScaleMaterial);
}

void UIGrayScaler::SetGrayScale(Image& image) {
    if (grayScaleMaterial && !image.grayscale) {
        // The exchange runs before the lookup, so an image whose serial is already recorded still
        // turns gray.
        defaultMaterialDic.try_emplace(image.Serial(), std::exchange(image.grayscale, true));
    }
}

void UIGrayScaler::SetDefaultMaterial(Image& image) {
    if (const auto own = defaultMaterialDic.find(image.Serial()); own != defaultMaterialDic.end()) {
        image.grayscale = own->second;
    }
}

}  // namespace Cordial::Zarodiva
