#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

/// Repeats a motion of position, scale and rotation, measured from the pose in which it was made.
class MovingObject : public Component {
public:
    /// The pace at each end, and where a cycle begins and ends.
    enum class Motion {
        none,
        linear_0to1,
        slow_slow_0to1,
        slow_slow_slow_0to0,
        fast_slow_0to1,
        fast_slow_fast_0to0,
        slow_fast_0to1,
        rotate
    };

    void Describe(Fields& fields) override;
    void Awake() override { TakeStartPose(); }
    void Update() override;

    // These two concern the motion, and hide the component's own switch.
    bool IsEnabled() const { return isMoving; }
    /// Switching it off puts it back in its first pose.
    void SetEnabled(bool active);

    static float GetMotionCoef(float coef, Motion motion);

private:
    void TakeStartPose();
    void ShowPose(float coef);

    Vec3 moveVec{};
    Vec3 scaleVec{};
    Vec3 rotateVec{};
    float interval = 1;  ///< Seconds of a cycle; with `rotate`, degrees a second.
    float times = -1;    ///< Cycles; -1 for ever.
    Motion posMotion = Motion::none;
    Motion scaleMotion = Motion::none;
    Motion rotateMotion = Motion::none;
    bool destroy = false;  ///< After the last cycle.
    bool playOnAwake = true;

    bool isMoving = false;
    float elapsed = 0;
    Vec3 initPos{};
    Vec3 initScale{};
    Vec3 initAngle{};
    int count = 0;
    bool init = false;
};

}  // namespace Cordial
