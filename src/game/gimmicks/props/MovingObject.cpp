/*
 * Update turns the time within the current cycle into a share of the interval, and ShowPose adds
 * that share of each offset to the stored start pose. Because poses are built from the start pose
 * and not from the last frame, rounding does not pile up. Continuous rotation is the exception: it
 * turns the object a little further from where it stands.
 */
#include "game/gimmicks/props/MovingObject.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace Cordial {

REGISTER_COMPONENT(MovingObject);

namespace {

constexpr float ForEver = -1;

}  // namespace

void MovingObject::Describe(Fields& fields) {
    fields.Add("moveVec", moveVec).Add("scaleVec", scaleVec).Add("rotateVec", rotateVec);
    fields.Add("interval", interval).Add("times", times).Add("destroy", destroy).Add("playOnAwake", playOnAwake);
    fields.Add("posMotion", posMotion).Add("scaleMotion", scaleMotion).Add("rotateMotion", rotateMotion);
}

void MovingObject::TakeStartPose() {
    // The pose is taken once. If SetEnabled(false) comes before Awake, it takes the pose itself,
    // and Awake then leaves it alone.
    if (std::exchange(init, true)) {
        return;
    }
    initPos = Owner().LocalPosition();
    initScale = Owner().LocalScale();
    initAngle = Owner().LocalEulerAngles();
    isMoving = playOnAwake;
}

void MovingObject::Update() {
    if (!isMoving) {
        return;
    }
    const float coef = elapsed / interval;
    // With times at 3, the motion ends in the first frame where finished cycles plus the current
    // share pass 3, such as 3 + 0.01.
    if (times != ForEver && times < coef + static_cast<float>(count)) {
        SetEnabled(false);
        if (destroy) {
            Owner().Destroy();
        }
    } else if (rotateMotion == Motion::rotate) {
        // This branch returns before the clock moves, so no cycles are counted, and position and
        // scale motions do not run beside it.
        Owner().SetLocalRotation(
            glm::normalize(Owner().LocalRotation() * AngleAxis(interval * Time::Delta(), rotateVec)));
        return;
    } else {
        ShowPose(coef);
    }
    elapsed += Time::Delta();
    if (elapsed >= interval) {
        // The overshoot is carried into the next cycle: 1.02 with an interval of 1 leaves 0.02,
        // which keeps the pace even.
        elapsed -= interval;
        count += times == ForEver ? 0 : 1;
    }
}

void MovingObject::ShowPose(float coef) {
    if (rotateMotion != Motion::none) {
        Owner().SetLocalEulerAngles(initAngle + rotateVec * GetMotionCoef(coef, rotateMotion));
    }
    if (posMotion != Motion::none) {
        Owner().SetLocalPosition(initPos + moveVec * GetMotionCoef(coef, posMotion));
    }
    if (scaleMotion != Motion::none) {
        Owner().SetLocalScale(initScale + scaleVec * GetMotionCoef(coef, scaleMotion));
    }
}

void MovingObject::SetEnabled(bool active) {
    if (!active) {
        TakeStartPose();
        Owner().SetLocalPosition(initPos);
        Owner().SetLocalScale(initScale);
        Owner().SetLocalEulerAngles(initAngle);
        elapsed = 0;
    }
    isMoving = active;
}

// Maps the share of a cycle to a share of the offset. Halfway, at 0.5, slow_slow_0to1 gives 0.5,
// fast_slow_0to1 about 0.71 and slow_fast_0to1 about 0.29, while both 0to0 curves stand at their
// peak of 1 and are back at 0 by the end.
float MovingObject::GetMotionCoef(float coef, Motion motion) {
    const float angle = coef * Pi;
    switch (motion) {
    case Motion::slow_slow_0to1: return 0.5f - 0.5f * std::cos(angle);
    case Motion::slow_slow_slow_0to0: return 0.5f - 0.5f * std::cos(2 * angle);
    case Motion::fast_slow_0to1: return std::sin(angle / 2);
    case Motion::fast_slow_fast_0to0: return std::sin(angle);
    case Motion::slow_fast_0to1: return 1 - std::cos(angle / 2);
    default: return coef;
    }
}

}  // namespace Cordial
