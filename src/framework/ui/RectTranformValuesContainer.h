#pragma once

#include "framework/ui/UIExtensions.h"

namespace Cordial::RoverAvizuv::UI {

/// One named placement of a container's rectangles.
struct RectTransformValuesList {
    void Describe(Fields& fields);

    std::string name;
    std::vector<RectTransformValues> list;
};

/// Keeps several placements of a set of rectangles, and switches between them.
class RectTranformValuesContainer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Returns the new placement's position.
    int AddCurrentRectTransformValues();
    // False when there is no such placement.
    bool ApplyRectTransform(int position);
    bool ApplyRectTransform(std::string_view name);
    bool ApplyRectTransform(const RectTransformValuesList& values);
    bool ApplyRectTransformWithIndex() { return ApplyRectTransform(index); }

private:
    std::vector<Ref<RectTransform>> rects;
    std::vector<RectTransformValuesList> list;
    int index = 0;
};

}  // namespace Cordial::RoverAvizuv::UI
