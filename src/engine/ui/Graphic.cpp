/*
 * Registers the plain Graphic and describes the fields that Image takes over by calling this
 * Describe.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"

namespace Cordial {

REGISTER_COMPONENT(Graphic);

void Graphic::Describe(Fields& fields) {
    fields.Add("color", color).Add("raycastTarget", raycastTarget).Add("touchMargin", touchMargin);
    fields.Add("grayscale", grayscale);
}

}  // namespace Cordial
