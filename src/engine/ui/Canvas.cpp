/*
 * Fits a root canvas to the screen's column whenever it is built, enabled or given another parent.
 * A nested canvas skips the fitting and takes its scale from the root above it.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiState.h"
#include "engine/ui/UiSystem.h"

namespace Cordial {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    fields.Add("referenceResolution", referenceResolution).Add("sortOrder", sortOrder);
}

void Canvas::OnBuilt() {
    UiComponent::OnBuilt();
    Fit();
}

void Canvas::OnEnable() {
    UiSystem::Current().Add(*this);
    Fit();
}

void Canvas::OnParentChanged() {
    Fit();
}

void Canvas::Affect(UiState& state) const {
    if (sortOrder) {
        state.sortOrder = *sortOrder;
        state.clip = {UiSystem::ScreenRect()};
    }
}

bool Canvas::IsRoot() const {
    return !Owner().Parent() || !Owner().Parent()->GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor() const {
    if (!IsRoot()) {
        return Owner().Parent()->GetComponentInParent<Canvas>()->ScaleFactor();
    }
    // The smaller ratio lets the reference area fit both ways. A column of 1080 by 2400 against
    // 1080 by 1920 gives 1 and 1.25, so the scale is 1 and the canvas becomes 2400 units high. The
    // lower bound of 1 avoids a division by zero.
    const Vec2 ratios = UiSystem::ColumnRect().Size() / glm::max(referenceResolution, 1.0f);
    return std::min(ratios.x, ratios.y);
}

void Canvas::Fit() {
    if (!IsRoot()) {
        return;
    }
    const Rect screen = UiSystem::ColumnRect();
    const float scale = ScaleFactor();
    Rectangle().SetPivot(Vec2(0.5f));
    Rectangle().SetSize(screen.Size() / scale);
    Owner().SetLocalScale(Vec3(scale));
    Owner().SetPosition({screen.Center(), 0});
    // What bleeds to the window's sides follows the window, which may change where the canvas does not.
    Rectangle().ReflowTree();
}

}  // namespace Cordial
