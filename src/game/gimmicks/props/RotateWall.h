#pragma once

#include "game/stage/StageObject.h"

namespace Cordial {

class BoxCollider;

/// A wall that swings round, once, when a moving machine reaches its trigger.
class RotateWall : public StageObject {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Turn();

    bool isAnimated = false;
    Ref<BoxCollider> box;  ///< Switched on after the turn.
    float addY = 90;
};

}  // namespace Cordial
