/*
 * Eases a scroll view onto a page once a drag ends. The end of a drag picks the page indices from
 * position and speed and sets a target; Update then closes in on it, lands exactly once near
 * enough and reports the horizontal page. A new drag stops the easing, and SetPagePosition jumps
 * without it.
 */
#include "framework/ui/ScrollInertiaSnap.h"

#include "engine/assets/Fields.h"

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(ScrollInertiaSnap);

void ScrollInertiaSnap::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields.Add("horizontalPages", pages[0]).Add("verticalPages", pages[1]).Add("smooth", smooth);
    fields.Add("limitX", limit[0]).Add("limitY", limit[1]);
}

void ScrollInertiaSnap::Update() {
    constexpr float CloseEnough = 0.0009f;
    // SetPagePosition leaves targetPosition as it was, so it is brought up to date here before a
    // snap under way can pull towards the old page.
    if (std::exchange(forcePositionUpdate, false)) {
        targetPosition = GetSnapPosition();
        SetNormalizedPosition(targetPosition);
    }
    if (!snapping) {
        return;
    }
    const Vec2 position = Lerp(NormalizedPosition(), targetPosition, smooth * Time::Delta());
    snapping = glm::distance(position, targetPosition) >= CloseEnough;
    SetNormalizedPosition(snapping ? position : targetPosition);
    if (!snapping) {
        OnFinishSnap.Invoke(hIndex);
    }
}

void ScrollInertiaSnap::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    snapping = false;
    OnStartDrag.Invoke();
}

void ScrollInertiaSnap::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    hIndex = horizontal ? PageAfterFling(0, hIndex) : hIndex;
    vIndex = vertical ? PageAfterFling(1, vIndex) : vIndex;
    targetPosition = GetSnapPosition();
    snapping = true;
    OnFinishDrag.Invoke(hIndex);
}

void ScrollInertiaSnap::InitPages(int horizontalPages, int verticalPages) {
    pages = {horizontalPages, verticalPages};
    targetPosition = GetSnapPosition();
}

void ScrollInertiaSnap::SetPagePosition(int h, int v) {
    hIndex = h;
    vIndex = v;
    SetNormalizedPosition(GetSnapPosition());
    forcePositionUpdate = true;
}

Vec2 ScrollInertiaSnap::GetSnapPosition() const {
    const Vec2 now = NormalizedPosition();
    return {horizontal && pages[0] > 0 ? static_cast<float>(hIndex) * PerPage(0) : now.x,
            vertical && pages[1] > 0 ? static_cast<float>(vIndex) * PerPage(1) : now.y};
}

int ScrollInertiaSnap::PageAfterFling(int axis, int current) const {
    constexpr float PagesPerSpeed = -0.0007f;
    // Up to one page there is nothing to divide by, and with none the clamp below would have its
    // upper bound under its lower one.
    if (PerPage(axis) == 0) {
        return 0;
    }
    // A negative velocity raises the page: with five pages, position 0.5 and velocity -1000 give 2
    // + 0.7, which rounds to 3.
    const float reached = NormalizedPosition()[axis] / PerPage(axis) + velocity[axis] * PagesPerSpeed;
    const int page = std::clamp(Saturate<int>(std::nearbyint(reached)), 0, pages[axis] - 1);
    // The limit counts from the page before the drag: from page 0 with limit 1, a fling that
    // reaches 3 ends on 1.
    const int most = std::max(limit[axis], 0);
    return current + std::clamp(page - current, -most, most);
}

}  // namespace Cordial::RoverAvizuv::UI
