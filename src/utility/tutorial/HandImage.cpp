/*
 * Swaps the sprite of an image to match the hand's state.
 */
#include "utility/tutorial/HandImage.h"

#include "engine/assets/Fields.h"
#include "utility/ui/UGUIImage.h"

namespace Cordial {

REGISTER_COMPONENT(HandImage);

void HandImage::Describe(Fields& fields) {
    fields.Require("sprites", sprites).Add("image", image);
}

// Found on the same object at first use if none was assigned, then kept.
QuarryUtilities::UGUIImage& HandImage::Image() {
    if (!image) {
        image = GetComponent<QuarryUtilities::UGUIImage>();
    }
    return *image;
}

void HandImage::SetType(HandImageType handType) {
    // `at` throws for a type without a sprite.
    Image().SetSprite(sprites.at(static_cast<size_t>(handType)));
}

}  // namespace Cordial
