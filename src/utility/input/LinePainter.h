#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Cordial {
class Camera;
}

namespace Cordial::QuarryUtilities {

class CustomLine;

/// Lets the finger draw on the CustomLine beside it, which loses its oldest points when it grows too long.
class LinePainter : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    void Init();
    void OnTouchStart(Vec2 position);
    void OnTouching(Vec2 position);
    void OnTouchEnd(Vec2 position);
    bool IsNearPoint(Vec3 p1, Vec3 p2) const { return glm::distance(p1, p2) < nearDistanceThreshold; }

    float MaxLineLength = 10;
    Ref<CustomLine> Line;  ///< Its points are in this object's space.
    bool IsDrawing = false;
    Event<> OnDrawStart;
    Event<> OnDrawEnd;

private:
    float nearDistanceThreshold = 0.3f;
    Ref<Camera> mainCamera;
    Vec3 cameraDistance{};
};

}  // namespace Cordial::QuarryUtilities
