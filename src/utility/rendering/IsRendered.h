#pragma once

#include "engine/scene/Component.h"

namespace Cordial::QuarryUtilities {

/// Tells whether the main camera had the renderer on this object in view in the previous tick.
class IsRendered : public Component {
public:
    void Start() override;
    void Update() override { WasRendered = std::exchange(isRendered, false); }

    bool WasRendered = false;

private:
    bool isRendered = false;
};

}  // namespace Cordial::QuarryUtilities
