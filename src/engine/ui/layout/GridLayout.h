#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Cordial {

/// Puts its children into equal cells.
class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Direction { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Describe(Fields& fields) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Corner startCorner = Corner::UpperLeft;
    Direction startAxis = Direction::Horizontal;
    Constraint constraint = Constraint::Flexible;  ///< Flexible takes as many cells as fit along the start axis.
    int constraintCount = 2;

protected:
    /// The size that cells get in a grid of so many columns (x) and rows (y).
    virtual Vec2 CellSizeFor(glm::ivec2 /*counts*/) const { return cellSize; }
    /// The size at which so many cells exactly fill the room.
    Vec2 FillingCellSize(glm::ivec2 counts) const;

    Vec2 ContentSize(const ItemList& items) const override;
    std::vector<Rect> Slots(const ItemList& items, const Rect& content) const override;

private:
    glm::ivec2 Counts(int itemCount) const;
};

}  // namespace Cordial
