#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/paint/UiMesh.h"

namespace Cordial {

/// What an element inherits from the canvases, groups, masks and buttons above it.
struct UiState {
    Color tint;
    UiClip clip;
    Affine warp;  ///< From pixels to pixels. It moves what is drawn but not what is touched.
    int sortOrder = 0;
    bool isDrawn = true;
    bool isGray = false;
    bool catchesPointer = true;

    Affine ToScreen(const SceneObject& object) const { return warp * Affine::Of(object.WorldMatrix()); }
    /// Narrows the clip to a rectangle in an object's space.
    void ClipTo(const SceneObject& object, const Rect& rect) {
        const Affine toScreen = ToScreen(object);
        const bool hasArea = rect.Size().x > 0 && rect.Size().y > 0 && toScreen.Scale() > 0;
        clip.Narrow(hasArea ? toScreen.Bounds(rect) : Rect());
    }
};

}  // namespace Cordial
