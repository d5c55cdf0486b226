/*
 * Lines children up along one axis at their own sizes, picking x or y by index so that rows and
 * columns share the code.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/assets/Fields.h"

namespace Cordial {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("spacing", spacing).Add("stretch", stretch);
}

Vec2 LineLayout::ContentSize(const ItemList& items) const {
    const int across = 1 - axis;
    Vec2 size{};
    for (const RectTransform* item : items) {
        // Spacing goes between items, not before the first: 50 and 70 with a spacing of 10 make
        // 130.
        size[axis] += item->Size()[axis] + (item == items.front() ? 0 : spacing);
        size[across] = std::max(size[across], item->Size()[across]);
    }
    return size;
}

std::vector<Rect> LineLayout::Slots(const ItemList& items, const Rect& content) const {
    const int across = 1 - axis;
    const Rect room = Room();
    std::vector<Rect> slots;
    for (float used = 0; const RectTransform* item : items) {
        Vec2 size = item->Size();
        if (stretch) {
            size[across] = room.Size()[across];
        }
        Vec2 corner = room.min + (room.Size() - size) * Fractions(alignment);
        // Only the position along the line comes from the content box; across it, each item is
        // aligned in the room by itself. Columns run down from the top: from 200, heights 50 and
        // 70 with a spacing of 10 start at 150 and 70.
        corner[axis] = axis == 0 ? content.min.x + used : content.max.y - used - size.y;
        slots.push_back({corner, corner + size});
        used += size[axis] + spacing;
    }
    return slots;
}

}  // namespace Cordial
