/*
 * Registers the panel component under an explicit name, namespace included.
 */
#include "framework/ui/Panel.h"

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(Panel, "RoverAvizuv.UI.Panel");

}  // namespace Cordial::RoverAvizuv::UI
