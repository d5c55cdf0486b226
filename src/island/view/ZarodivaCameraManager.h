#pragma once

#include "engine/animation/Tween.h"
#include "framework/core/SingletonMonoBehaviour.h"
#include "island/plots/ZarodivaSquare.h"

namespace Cordial::Zarodiva {

/// Slides the main camera along the islands: after the finger, and then gliding, within limits that grow.
class ZarodivaCameraManager : public RoverAvizuv::SingletonMonoBehaviour<ZarodivaCameraManager> {
public:
    static SceneObject& CameraObject();
    /// The camera's local x at which the plot is in the middle of the view.
    static float XFacing(const ZarodivaSquare& hs);

    void Describe(Fields& fields) override;

    /// One tick of the drag or the glide, if the last touch came down on the floor.
    void CameraMove(int tapLayer);
    void Move(const ZarodivaSquare& hs) const;
    Tween UpgradeZoomIn() const;
    Tween UpgradeZoomOut() const;
    float CameraPosXmax() const;

private:
    void Drag(Vec2 pointer);
    void Glide();
    /// True when the camera stood beyond a limit.
    bool KeepWithinLimits() const;

    float cameraMoveRate = 0.03f;  ///< Units for each pixel.
    float cameraPosXMin = -50;
    float Attenuation = 0.75f;  ///< The share of the glide's speed that is left after a tenth of a second.
    Vec3 velocity{};
    Vec2 previousPos{};
    Vec2 currentPos{};
};

}  // namespace Cordial::Zarodiva
