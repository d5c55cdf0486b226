/*
 * Arranges children in a grid by giving the shared layout pass two answers: the size of the whole
 * grid and one rectangle per item. Both take the columns and rows from Counts and then ask
 * CellSizeFor, so size and slots agree, and a subclass that overrides CellSizeFor changes both.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/assets/Fields.h"

namespace Cordial {

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("cellSize", cellSize).Add("spacing", spacing).Add("startCorner", startCorner);
    fields.Add("startAxis", startAxis).Add("constraint", constraint).Add("constraintCount", constraintCount);
}

Vec2 GridLayout::FillingCellSize(glm::ivec2 counts) const {
    // The extra spacing makes up for the last cell having no gap after it: room 320, spacing 10
    // and 3 columns give 330 / 3 - 10 = 100.
    return (Room().Size() + spacing) / Vec2(glm::max(counts, 1)) - spacing;
}

Vec2 GridLayout::ContentSize(const ItemList& items) const {
    // Counts reports at least one cell, so without this an empty grid would be as large as a cell.
    if (items.empty()) {
        return {};
    }
    const glm::ivec2 counts = Counts(static_cast<int>(items.size()));
    return Vec2(counts) * (CellSizeFor(counts) + spacing) - spacing;
}

std::vector<Rect> GridLayout::Slots(const ItemList& items, const Rect& content) const {
    const int itemCount = static_cast<int>(items.size());
    const glm::ivec2 counts = Counts(itemCount);
    const Vec2 size = CellSizeFor(counts);
    std::vector<Rect> slots;
    for (int i = 0; i < itemCount; ++i) {
        glm::ivec2 cell = startAxis == Direction::Horizontal ? glm::ivec2(i % counts.x, i / counts.x)
                                                             : glm::ivec2(i / counts.y, i % counts.y);
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) {
            cell.x = counts.x - 1 - cell.x;
        }
        // Row 0 is the bottom one, because y points up. Of 5 items in 3 columns, item 4 gets cell
        // (1, 1), and an upper start flips its row to 2 - 1 - 1 = 0.
        if (startCorner == Corner::UpperLeft || startCorner == Corner::UpperRight) {
            cell.y = counts.y - 1 - cell.y;
        }
        const Vec2 corner = content.min + Vec2(cell) * (size + spacing);
        slots.push_back({corner, corner + size});
    }
    return slots;
}

glm::ivec2 GridLayout::Counts(int itemCount) const {
    int axis = constraint == Constraint::FixedColumnCount ? 0 : 1;
    int count = constraintCount;
    if (constraint == Constraint::Flexible) {
        constexpr float Slack = 0.001f;
        axis = startAxis == Direction::Horizontal ? 0 : 1;
        // Slack keeps rounding from costing a cell when the cells fit exactly.
        const Vec2 fitting = (Room().Size() + spacing + Slack) / (cellSize + spacing);
        count = std::min(Saturate<int>(fitting[axis]), itemCount);
    }
    glm::ivec2 counts;
    // At least 1, since the next line divides by it. That division rounds up: 7 items in 3 columns
    // make 6 / 3 + 1 = 3 rows.
    counts[axis] = std::max(count, 1);
    counts[1 - axis] = std::max((itemCount - 1) / counts[axis] + 1, 1);
    return counts;
}

}  // namespace Cordial
