#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Cordial {

/// Puts its children one after another, each at its own size.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float spacing = 0;
    bool stretch = false;  ///< Gives every child the line's whole breadth.

protected:
    /// 0 for x, 1 for y.
    explicit LineLayout(int axis) : axis(axis) {}

    Vec2 ContentSize(const ItemList& items) const override;
    std::vector<Rect> Slots(const ItemList& items, const Rect& content) const override;

private:
    int axis;
};

/// A line from left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// A line from top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

}  // namespace Cordial
