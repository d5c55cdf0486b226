#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Cordial::RoverAvizuv::UI {

/// A bar that takes a share of its parent's width or height, growing from the edge at which its pivot lies.
class Gauge : public Component {
public:
    void Describe(Fields& fields) override;

    float GetRatio() const { return ratio; }
    void SetRatio(float r);
    void SetLabel(std::string text);
    void UpdateParent() { parent = bar ? bar->Parent() : nullptr; }

private:
    float ratio = 1;
    Ref<RectTransform> bar;
    Ref<Text> label;
    Ref<RectTransform> parent;
};

}  // namespace Cordial::RoverAvizuv::UI
