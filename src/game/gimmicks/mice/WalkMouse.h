#pragma once

#include "game/gimmicks/mice/Mouse.h"

namespace Cordial {

/// A mouse that patrols between two points, and waits at a shut door.
class WalkMouse : public Mouse {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    /// Only the model walks, so that the two points stay where they are.
    SceneObject& mouseTransform() const override;

    Routine Move();

private:
    bool IsAtDoor() const;
    void Patrol();

    float speed = 3;
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    bool isMoveFoward = true;  ///< Toward the start point.
    bool isMoving = false;
};

}  // namespace Cordial
