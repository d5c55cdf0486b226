#pragma once

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Cordial {

namespace Gl {
class RenderTarget;
}
class Texture;

/// Looks along its object's z axis, and draws what it sees on the screen or into a texture.
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera"; null when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60;  ///< Vertical.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half of the height that it sees.
    float nearClip = 0.5f;
    float farClip = 600;
    int depth = 0;  ///< A camera with a greater depth draws later.
    LayerMask layers;
    bool clearsColor = true;  ///< Otherwise it draws over what earlier cameras drew.
    Color backgroundColor = Color::Hex(0xBFE3F7);

    /// Null for a camera that draws on the screen.
    const std::shared_ptr<Texture>& TargetTexture();
    /// A size in pixels makes it draw into a texture of its own; zero, on the screen.
    void SetTargetSize(Vec2 pixels) { targetSize = pixels; }
    /// The size of what it draws on.
    Vec2 PixelSize() const;

    View CurrentView() const;

    // The viewport runs over 0..1 and the screen over its pixels, both from the bottom left. The z of their points is
    // the distance ahead of the camera.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vec3 ViewportToScreenPoint(Vec3 point) const { return point * Vec3(PixelSize(), 1); }
    Vec3 ScreenToViewportPoint(Vec3 point) const { return point / Vec3(PixelSize(), 1); }
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

private:
    friend class FrameRenderer;

    bool HasTarget() const { return targetSize.x >= 1 && targetSize.y >= 1; }

    Vec2 targetSize{};
    std::shared_ptr<Texture> target;
    std::shared_ptr<Gl::RenderTarget> targetSurface;
};

}  // namespace Cordial
