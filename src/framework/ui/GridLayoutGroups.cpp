/*
 * Supplies the cell sizes of two grids by overriding CellSizeFor, starting from the size at which
 * the cells would fill the grid.
 */
#include "framework/ui/GridLayoutGroups.h"

#include "engine/assets/Fields.h"

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(AutoExpandGridLayoutGroup);
REGISTER_COMPONENT(ResizedGridLayoutGroup);

void AutoExpandGridLayoutGroup::Describe(Fields& fields) {
    GridLayout::Describe(fields);
    fields.Add("m_Expand", expand);
}

Vec2 AutoExpandGridLayoutGroup::CellSizeFor(glm::ivec2 counts) const {
    const auto expands = [this](Expand axis) { return expand == axis || expand == Expand::Both; };
    const Vec2 filling = FillingCellSize(counts);
    return {expands(Expand::Horizontal) ? filling.x : cellSize.x, expands(Expand::Vertical) ? filling.y : cellSize.y};
}

Vec2 ResizedGridLayoutGroup::CellSizeFor(glm::ivec2 counts) const {
    // Without a fixed count there is no axis to fill, so the configured size stands.
    if (constraint == Constraint::Flexible || constraintCount <= 0) {
        return cellSize;
    }
    const int axis = constraint == Constraint::FixedColumnCount ? 0 : 1;
    Vec2 size(FillingCellSize(counts)[axis]);
    // The other side follows the configured shape: cells of 100 by 50 that fill at a width of 200
    // become 200 by 100. A zero side gives 0 instead of a division by zero.
    size[1 - axis] *= cellSize[axis] == 0 ? 0 : cellSize[1 - axis] / cellSize[axis];
    return size;
}

}  // namespace Cordial::RoverAvizuv::UI
