#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Cordial::RoverAvizuv::UI {

/// Keeps its rectangle clear of notches and system bars.
class SafeAreaBounds : public Component {
public:
    void Start() override;

    void ApplySafeArea();

private:
    std::optional<Rect> firstAnchors;
};

}  // namespace Cordial::RoverAvizuv::UI
