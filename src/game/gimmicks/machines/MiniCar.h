#pragma once

#include "game/gimmicks/machines/Machine.h"

namespace Cordial {

/// A toy car that shuttles along its track while it has power.
class MiniCar : public Machine {
public:
    void Describe(Fields& fields) override;
    void OnConnected() override;
    void OnDisconnected() override { StopAllRoutines(); }

    Routine Move();
    Routine MoveAtPosition(Vec3 target);

private:
    float moveSpeed = 6;
    Ref<SceneObject> carTransform;
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    bool isMoveFoward = true;  ///< Toward the start point.
};

}  // namespace Cordial
