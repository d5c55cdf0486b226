#pragma once

#include "engine/ui/Graphic.h"

namespace Cordial::RoverAvizuv::UI {

/// Catches touches and draws nothing. Assets name it "RoverAvizuv.UI.Panel".
class Panel : public Graphic {};

}  // namespace Cordial::RoverAvizuv::UI
