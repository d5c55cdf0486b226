/*
 * Registers the image part and its pool, and lets the wrapped image be authored.
 */
#include "utility/ui/UGUIImage.h"

#include "engine/assets/Fields.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(UGUIImage);
REGISTER_COMPONENT(UGUIImagePool);

void UGUIImage::Describe(Fields& fields) {
    UGUIParts::Describe(fields);
    fields.Add("image", image);
}

}  // namespace Cordial::QuarryUtilities
