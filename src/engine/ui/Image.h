#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Cordial {

/// A sprite, a texture or, with neither, a plain or rounded box. The colour tints it.
class Image : public Graphic, public Measurable {
public:
    /// How the fill amount uncovers it: from an edge, or round from the top.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const override;
    bool IsOpaque() const override;
    Rect PaintedRect() const override;
    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// Of the sprite or texture; zero for a box.
    Vec2 NativeSize() const;
    /// Its rectangle, or the part of it that keeps the picture's proportions.
    Rect PictureRect() const;
    /// The picture, sharp enough at so many pixels to the unit; null for a box.
    const Texture* Picture(float pixelsPerUnit) const;

    AssetRef<Sprite> sprite;           ///< Stretched in nine slices if it has a border.
    std::shared_ptr<Texture> texture;  ///< Shown in place of the sprite: a camera's target, or a video's frame.
    bool preserveAspect = false;
    Fill fill = Fill::None;

    float radius = 0;                  ///< Of a box's corners; a large one gives a pill or a disc.
    float thickness = 0;               ///< Above 0, a box is a frame of this width.
    float softness = 0;                ///< Blurs a box's edge, for a glow.
    float lip = 0;                     ///< The height of a darker rim along a box's bottom.
    std::optional<Color> bottomColor;  ///< Makes a box a gradient, from `color` at the top.

    Color shadowColor = Colors::Clear;
    Vec2 shadowOffset{0, -12};
    float shadowSoftness = 0;  ///< For a box only.

private:
    void ApplyFill(Painter& painter, const Rect& rect) const;
    /// A rounded box that fills from an edge ends round, as soon as it is long enough to.
    Rect FilledBox(Rect rect) const;
    void PaintBox(Painter& painter, const Rect& rect) const;
    void PaintPicture(Painter& painter, const Texture& picture, const Rect& rect, const Color& tint) const;
    bool IsSliced() const;

    float fillAmount = 1;
};

}  // namespace Cordial
