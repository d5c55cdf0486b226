#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Cordial::RoverAvizuv::UI {

/// Scales its object by how its rectangle compares with a preferred size.
class RectTransformScaler : public LayoutController {
public:
    enum class ScaleMode { ExpandAndShrink, ExpandOnly, ShrinkOnly };

    void Describe(Fields& fields) override;
    bool Apply() override;

    void Resize();
    void SetPreferredSizeWithCurrentSize();

private:
    Vec2 prefferedSize{0};
    ScaleMode scaleMode = ScaleMode::ExpandAndShrink;
};

}  // namespace Cordial::RoverAvizuv::UI
