/*
 * Requires both the image and the container, which the accessors use without a null check.
 */
#include "utility/ui/Window.h"

#include "engine/assets/Fields.h"

namespace Cordial {

REGISTER_COMPONENT(Window);

void Window::Describe(Fields& fields) {
    UGUIParts::Describe(fields);
    fields.Require("image", image).Require("container", container);
}

}  // namespace Cordial
