#pragma once

#include "game/stage/NoBatteryObject.h"

namespace Cordial {

namespace QuarryUtilities {
class RendererColorChanger;
}

/// A powered object that is there to change the stage. It counts as done from the start, with power or without.
class Machine : public NoBatteryObject {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnDisconnected() override {}

private:
    Ref<QuarryUtilities::RendererColorChanger> colorChanger;  ///< What takes the colour of its cable.
};

}  // namespace Cordial
