/*
 * Narrows the clip in the state that is handed down the object tree, so that what is below a mask
 * is cut to its rectangle, picture or rounded box. The narrowing happens in AffectChildren, so the
 * mask's own object is not cut by it.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiState.h"

namespace Cordial {

REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(Mask);

void RectMask::Describe(Fields& fields) {
    fields.Add("padding", padding);
}

void RectMask::AffectChildren(UiState& state) const {
    state.ClipTo(Owner(), padding.Inset(Rectangle().LocalRect()));
}

void Mask::Describe(Fields& fields) {
    fields.Add("showGraphic", showGraphic);
}

void Mask::Affect(UiState& state) const {
    state.isDrawn = showGraphic;
}

void Mask::AffectChildren(UiState& state) const {
    // Undoes the hiding that Affect did for the mask's own graphic, or the children would vanish
    // with it.
    state.isDrawn = true;
    const auto* image = GetComponent<Image>();
    const Rect rect = image ? image->PictureRect() : Rectangle().LocalRect();
    state.ClipTo(Owner(), rect);
    UiClip& clip = state.clip;
    if (!image || !clip.Overlaps(clip.box)) {
        return;
    }

    const Affine toScreen = state.ToScreen(Owner());
    const float scale = toScreen.Scale();
    if (image->sprite || image->texture) {
        // Takes picture coordinates to the rectangle: v runs downwards from the top edge, hence
        // the negative height. Inverted together with the screen transform, it finds a pixel's
        // place in the picture.
        const Affine fromUv{{rect.Size().x, 0, 0, -rect.Size().y}, {rect.min.x, rect.max.y}};
        clip = {clip.box, UiClip::Shape::Picture, (toScreen * fromUv).Inverse(), image};
    } else {
        // The box's middle is the origin and the unit is a screen pixel, so the half size and
        // radius are scaled to match. At scale 2, a box 100 wide has a half width of 100.
        const Affine fromCenter{glm::mat2(1 / scale), rect.Center()};
        const Vec2 half = rect.Size() / 2.0f * scale;
        clip = {clip.box, UiClip::Shape::Rounded, (toScreen * fromCenter).Inverse()};
        clip.halfSize = half;
        clip.radius = std::min({image->radius * scale, half.x, half.y});
    }
}

}  // namespace Cordial
