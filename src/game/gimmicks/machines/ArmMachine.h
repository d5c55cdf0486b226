#pragma once

#include "game/gimmicks/machines/Machine.h"

namespace Cordial {

class Animator;
class WalkMouse;

/// Reaches out whenever it gets power, and brings back what its claws meet.
class ArmMachine : public Machine {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Update() override;
    void OnConnected() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    /// The callback runs only when the claws have closed on nothing.
    Routine StartStretchArm(Action<> callback);
    Routine EndStretchArm();

private:
    Routine Reach();
    Routine TurnClaws(float from, float to);
    /// Puts `carried`, which is `held` or a part of it, under the head.
    void Hold(SceneObject& held, SceneObject& carried);
    void HoldMouse(WalkMouse& mouse);
    void Release();

    std::array<Ref<SceneObject>, 2> arms;  ///< The left claw and the right; their parent is the head.
    Ref<Animator> anim;
    float speed = 7;   ///< Lengths of the clip in a second.
    float max = 0.7f;  ///< The clip's normalised time at full stretch.
    float currentAnimRate = 0;
    float minDegree = -10;
    float maxDegree = 40;
    float degree = 0;
    bool isHit = false;
    bool isAnimating = false;
    bool isHoldMouse = false;  ///< It never lets go, and never runs again.
    Ref<SceneObject> holdObj;
};

}  // namespace Cordial
