/*
 * Paints a rectangle as a picture when a texture or sprite supplies one, and otherwise as a box.
 * Paint leads: PictureRect settles the area, ApplyFill limits the painter to the filled part, and
 * then the shadow is drawn before the face. PaintedRect reports the reach of all this, shadow
 * included.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"
#include "engine/ui/paint/Painter.h"

namespace Cordial {
namespace {

constexpr Color LipShade{0.74f, 0.74f, 0.8f, 1};
// The y is turned over: a rectangle's bottom edge takes 1 and its top edge 0. The slices in
// PaintPicture do the same.
constexpr Rect WholePicture{{0, 1}, {1, 0}};
constexpr float TopDegrees = 90;

Rect Shifted(const Rect& rect, Vec2 offset) {
    return {rect.min + offset, rect.max + offset};
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", sprite).Add("preserveAspect", preserveAspect).Add("fill", fill).Add("fillAmount", fillAmount);
    fields.Add("radius", radius).Add("thickness", thickness).Add("softness", softness).Add("lip", lip);
    fields.Add("bottomColor", bottomColor);
    fields.Add("shadowColor", shadowColor).Add("shadowOffset", shadowOffset).Add("shadowSoftness", shadowSoftness);
}

void Image::Paint(Painter& painter) const {
    const Rect rect = PictureRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || (fill != Fill::None && fillAmount <= 0)) {
        return;
    }
    if (fillAmount < 1) {
        ApplyFill(painter, rect);
    }
    const Texture* picture = Picture(painter.PixelsPerUnit());
    if (shadowColor.a > 0) {
        // The shadow fades with the image: alphas of 0.5 and 0.5 give 0.25.
        const Color shade = shadowColor.WithAlpha(shadowColor.a * color.a);
        if (picture) {
            PaintPicture(painter, *picture, Shifted(rect, shadowOffset), shade);
        } else {
            painter.DrawBox({Shifted(rect, shadowOffset), radius, shadowSoftness, thickness, shade, shade});
        }
    }
    picture ? PaintPicture(painter, *picture, rect, color) : PaintBox(painter, FilledBox(rect));
}

bool Image::IsOpaque() const {
    return color.a >= 1 && !sprite && thickness <= 0 && softness <= 0 && (fill == Fill::None || fillAmount >= 1) &&
           bottomColor.value_or(color).a >= 1;
}

Rect Image::PaintedRect() const {
    // The offset widens all sides alike, whatever its sign. Softness 1 with a shadow offset of (0,
    // -6) and shadow softness 4 reaches 5 sideways and 11 up and down.
    const Vec2 reach = softness + (shadowColor.a > 0 ? glm::abs(shadowOffset) + shadowSoftness : Vec2(0));
    const Rect& rect = Rectangle().LocalRect();
    return {rect.min - reach, rect.max + reach};
}

Vec2 Image::NativeSize() const {
    if (texture) {
        return texture->Size();
    }
    return sprite ? sprite->Size() : Vec2(0);
}

Rect Image::PictureRect() const {
    const Rect& rect = Rectangle().LocalRect();
    const Vec2 native = NativeSize();
    if (!preserveAspect || native.x <= 0 || native.y <= 0) {
        return rect;
    }
    // The smaller ratio keeps the picture inside. A 50 by 50 picture in 200 by 100 has ratios 4
    // and 2, so it covers 100 by 100 around the center.
    const Vec2 ratios = rect.Size() / native;
    const Vec2 half = native * std::min(ratios.x, ratios.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

const Texture* Image::Picture(float pixelsPerUnit) const {
    if (texture || !sprite) {
        return texture.get();
    }
    // The more stretched axis decides the resolution asked for: a 100 by 50 sprite over 200 by 200
    // asks for 4 times the pixels per unit. A sliced sprite counts as unstretched.
    const Vec2 stretch = IsSliced() ? Vec2(1) : PictureRect().Size() / sprite->Size();
    return sprite->TextureAt(pixelsPerUnit * std::max(stretch.x, stretch.y)).get();
}

void Image::ApplyFill(Painter& painter, const Rect& rect) const {
    // The edge moves from the side where the fill starts, and the direction points back to that
    // side. At 0.25 of a width from 0 to 200, FromLeft keeps what is left of 50 and FromRight what
    // is right of 150.
    const Vec2 fromMin = Lerp(rect.min, rect.max, fillAmount);
    const Vec2 fromMax = Lerp(rect.max, rect.min, fillAmount);
    switch (fill) {
    case Fill::None: break;
    case Fill::FromLeft: return painter.KeepSide(fromMin, {-1, 0});
    case Fill::FromRight: return painter.KeepSide(fromMax, {1, 0});
    case Fill::FromBottom: return painter.KeepSide(fromMin, {0, -1});
    case Fill::FromTop: return painter.KeepSide(fromMax, {0, 1});
    case Fill::Clockwise: return painter.KeepSector(rect.Center(), TopDegrees, -360 * fillAmount);
    case Fill::CounterClockwise: return painter.KeepSector(rect.Center(), TopDegrees, 360 * fillAmount);
    }
}

Rect Image::FilledBox(Rect rect) const {
    const Vec2 size = rect.Size();
    // The box is never shortened below its two corner radii, or its size if that is less, so its
    // ends stay round. At 200 by 40 with radius 20 and a fill of 0.1 it stays 40 wide, and the
    // side kept by ApplyFill cuts it at 20.
    const Vec2 missing = size - glm::max(size * Clamp01(fillAmount), std::min({2 * radius, size.x, size.y}));
    switch (fill) {
    case Fill::FromLeft: return Padding{.right = missing.x}.Inset(rect);
    case Fill::FromRight: return Padding{.left = missing.x}.Inset(rect);
    case Fill::FromBottom: return Padding{.top = missing.y}.Inset(rect);
    case Fill::FromTop: return Padding{.bottom = missing.y}.Inset(rect);
    default: return rect;
    }
}

void Image::PaintBox(Painter& painter, const Rect& rect) const {
    const Color bottom = bottomColor ? bottomColor->WithAlpha(bottomColor->a * color.a) : color;
    // Face and lip are equally high and lie `lip` apart: in a height of 100 with a lip of 8, the
    // face covers 8 to 100 and the lip 0 to 92, of which the lowest 8 show.
    if (lip > 0) {
        // Its top stays behind the face, or it would darken the face's smooth edge.
        const Color shade = bottom * LipShade;
        painter.DrawBox({Padding{.top = lip}.Inset(rect), radius, softness, thickness, shade, shade});
    }
    painter.DrawBox({Padding{.bottom = lip}.Inset(rect), radius, softness, thickness, color, bottom});
}

void Image::PaintPicture(Painter& painter, const Texture& picture, const Rect& rect, const Color& tint) const {
    if (!IsSliced()) {
        painter.DrawPicture(picture, rect, WholePicture, tint);
        return;
    }
    const Vec2 low{sprite->border.left, sprite->border.bottom};
    const Vec2 high{sprite->border.right, sprite->border.top};
    // Borders that do not fit shrink by one factor on both axes, so corners keep their
    // proportions. Borders of 20 and 20 in a width of 30 give 0.75, that is 15 each and no middle.
    const Vec2 room = rect.Size() / glm::max(low + high, 1.0f);
    const float squeeze = std::min({room.x, room.y, 1.0f});
    const std::array lines{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    // These are fractions of the sprite and ignore the squeeze, which changes only where the
    // pieces land.
    const std::array cuts{Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            painter.DrawPicture(picture, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                                {{cuts[x].x, 1 - cuts[y].y}, {cuts[x + 1].x, 1 - cuts[y + 1].y}}, tint);
        }
    }
}

bool Image::IsSliced() const {
    // A true result also guarantees that there is a sprite, which PaintPicture relies on when it
    // reads the borders.
    return !texture && sprite &&
           sprite->border.left + sprite->border.top + sprite->border.right + sprite->border.bottom > 0;
}

}  // namespace Cordial
