#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/controls/ScrollView.h"

namespace Cordial::RoverAvizuv::UI {

/// A scroll view that comes to rest on whole pages. Its events carry the horizontal page.
class ScrollInertiaSnap : public ScrollView {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void InitPages(int horizontalPages, int verticalPages);
    void SetPagePosition(int h, int v);
    /// The most pages that one fling moves, on each axis.
    void TnertiaMoveLimit(int x, int y) { limit = {x, y}; }
    Vec2 GetSnapPosition() const;

    int hIndex = 0;
    int vIndex = 0;
    Event<> OnStartDrag;
    Event<int> OnFinishDrag;
    Event<int> OnFinishSnap;

private:
    /// In normalised position; 0 for a single page.
    float PerPage(int axis) const { return pages[axis] > 1 ? 1.0f / static_cast<float>(pages[axis] - 1) : 0; }
    int PageAfterFling(int axis, int current) const;

    std::array<int, 2> pages{};
    std::array<int, 2> limit{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    float smooth = 10;
    Vec2 targetPosition{0};
    bool snapping = false;
    bool forcePositionUpdate = false;
};

}  // namespace Cordial::RoverAvizuv::UI
