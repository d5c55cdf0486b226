/*
 * Registers the plain stage prop, which adds no behaviour here.
 */
#include "game/stage/StageObject.h"

namespace Cordial {

REGISTER_COMPONENT(StageObject);

}  // namespace Cordial
