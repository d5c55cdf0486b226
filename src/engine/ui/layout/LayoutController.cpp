/*
 * Sizes and places rectangles for controllers that register with the interface system when
 * enabled. SizeFitter takes the preferred size of the content on its object and writes it to the
 * object's own rectangle, while LayoutGroup writes slots computed by its subclasses to the
 * children. The two meet in ContentSize, which gives both the preferred size and the box that
 * Apply aligns. Both return false when nothing differs, which lets repeated passes come to rest.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiSystem.h"

namespace Cordial {
namespace {

/// Canvas units; less than this is rounding.
constexpr float Tolerance = 0.01f;

bool IsNear(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < Tolerance;
}

}  // namespace

REGISTER_COMPONENT(SizeFitter);

void LayoutController::OnEnable() {
    UiSystem::Current().Add(*this);
}

void SizeFitter::Describe(Fields& fields) {
    fields.Add("width", width).Add("height", height).Add("minSize", minSize).Add("maxSize", maxSize);
}

bool SizeFitter::Apply() {
    // A card's arrangement counts, not the image behind it.
    const Measurable* content = GetComponent<LayoutGroup>();
    if (!content) {
        content = GetComponent<Measurable>();
    }
    if (!content) {
        return false;
    }
    Vec2 size = Rectangle().Size();
    if (width) {
        // The minimum is applied last, so it wins where the two limits conflict.
        size.x = std::max(std::min(content->PreferredWidth(), maxSize.x), minSize.x);
    }
    if (height) {
        size.y = std::max(std::min(content->PreferredHeight(), maxSize.y), minSize.y);
    }
    if (IsNear(size, Rectangle().Size())) {
        return false;
    }
    Rectangle().SetSize(size);
    return true;
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Add("padding", padding).Add("alignment", alignment);
}

bool LayoutGroup::Apply() {
    const ItemList items = Items();
    const Vec2 size = ContentSize(items);
    // The spare room is shared out by the alignment: a room 300 wide with content of 200 and a
    // fraction of 0.5 starts the content 50 in.
    const Vec2 corner = Room().min + (Room().Size() - size) * Fractions(alignment);
    const std::vector<Rect> slots = Slots(items, {corner, corner + size});

    // Resizing moves the items with their anchors, even where their slots stay.
    const bool isResized = std::exchange(arrangedRect, Rectangle().LocalRect()) != Rectangle().LocalRect();
    // Losing the last child may leave the other slots as they were, yet the content has changed
    // size, so this counts as a change too.
    bool isChanged = arrangement.size() != items.size();
    arrangement.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        RectTransform& item = *items[i];
        const Rect& slot = slots[i];
        const Placement& placed = arrangement[i];
        // Compares with the slot last handed out, not with where the item is now, so movement by
        // other code is left alone. The id catches a different child that has taken over the same
        // index.
        if (!isResized && placed.id == item.Id() && placed.timesEnabled == item.TimesEnabled() &&
            IsNear(placed.slot.min, slot.min) && IsNear(placed.slot.max, slot.max)) {
            continue;
        }
        arrangement[i] = {.id = item.Id(), .timesEnabled = item.TimesEnabled(), .slot = slot};
        item.SetSize(slot.Size());
        // An object's position is that of its pivot: a slot from 50 to 150 with a pivot of 0.5
        // puts it at 100. Depth is kept.
        item.Owner().SetLocalPosition({slot.min + slot.Size() * item.Pivot(), item.Owner().LocalPosition().z});
        isChanged = true;
    }
    return isChanged;
}

LayoutGroup::ItemList LayoutGroup::Items() const {
    ItemList items;
    for (const SceneObject* child : Owner().Children()) {
        auto* item = child->IsActive() ? child->GetComponent<RectTransform>() : nullptr;
        // Children passed over here get no slot, so the others close up without a gap.
        if (item && !item->ignoreLayout) {
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace Cordial
