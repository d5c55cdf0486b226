/*
 * Finds the object's RectTransform when first needed, adding one stretched over its parent if
 * missing, and remembers it afterwards.
 */
#include "engine/ui/UiComponent.h"

namespace Cordial {

void UiComponent::OnBuilt() {
    Rectangle();
}

RectTransform& UiComponent::Rectangle() const {
    if (!rectangle) {
        rectangle = GetComponent<RectTransform>();
    }
    if (!rectangle) {
        rectangle = Owner().AddComponent<RectTransform>();
        rectangle->SetAnchors(Vec2(0), Vec2(1));
    }
    return *rectangle;
}

}  // namespace Cordial
