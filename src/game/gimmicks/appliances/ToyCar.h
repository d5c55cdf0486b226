#pragma once

#include "game/stage/NoBatteryObject.h"

namespace Cordial {

/// A toy that is done for as long as it is plugged in.
class ToyCar : public NoBatteryObject {
public:
    void Init() override;
};

}  // namespace Cordial
