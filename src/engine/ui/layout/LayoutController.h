#pragma once

#include "engine/ui/UiComponent.h"

namespace Cordial {

/// Something that sizes or places rectangles, at the end of every tick in which it is active.
class LayoutController : public UiComponent {
public:
    void OnEnable() override;

    /// True when it changed something, so that other controllers look again.
    virtual bool Apply() = 0;
};

/// Gives its object the size that the text, image, row, column or grid on it prefers.
class SizeFitter : public LayoutController {
public:
    void Describe(Fields& fields) override;
    bool Apply() override;

    bool width = false;
    bool height = false;
    Vec2 minSize{0};
    Vec2 maxSize{std::numeric_limits<float>::max()};
};

/// Arranges its active children. It moves them only when the arrangement changes, or a child was switched off and on
/// again, so they can be animated in between.
class LayoutGroup : public LayoutController, public Measurable {
public:
    void Describe(Fields& fields) override;
    bool Apply() override;
    float PreferredWidth() const override { return ContentSize(Items()).x + padding.Total().x; }
    float PreferredHeight() const override { return ContentSize(Items()).y + padding.Total().y; }

    Padding padding;
    TextAnchor alignment = TextAnchor::MiddleCenter;

protected:
    using ItemList = std::vector<RectTransform*>;

    /// Of all the items together, without the padding.
    virtual Vec2 ContentSize(const ItemList& items) const = 0;
    /// One for each item. `content` is a box of the content's size, aligned in the room.
    virtual std::vector<Rect> Slots(const ItemList& items, const Rect& content) const = 0;

    /// The rectangle less the padding.
    Rect Room() const { return padding.Inset(Rectangle().LocalRect()); }

private:
    ItemList Items() const;

    struct Placement {
        ObjectId id;
        int timesEnabled = 0;
        Rect slot;
    };

    std::vector<Placement> arrangement;
    Rect arrangedRect;
};

}  // namespace Cordial
