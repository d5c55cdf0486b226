#pragma once

#include "engine/ui/layout/GridLayout.h"

namespace Cordial::RoverAvizuv::UI {

/// A grid whose cells stretch to fill it, on the chosen axes.
class AutoExpandGridLayoutGroup : public GridLayout {
public:
    enum class Expand { None, Horizontal, Vertical, Both };

    void Describe(Fields& fields) override;

private:
    Vec2 CellSizeFor(glm::ivec2 counts) const override;

    Expand expand = Expand::None;
};

/// A grid whose cells keep their shape while its fixed number of rows or columns fills it.
class ResizedGridLayoutGroup : public GridLayout {
private:
    Vec2 CellSizeFor(glm::ivec2 counts) const override;
};

}  // namespace Cordial::RoverAvizuv::UI
