#pragma once

#include "game/gimmicks/machines/Machine.h"

namespace Cordial {

/// A turntable that swings to and fro while it has power, with whatever was put on it.
class RotateBaseObject : public Machine {
public:
    void Describe(Fields& fields) override;
    void OnConnected() override;
    void OnDisconnected() override { isStop = true; }
    void OnTriggerEnter(Collider& other) override;

    Routine NozzleAnimation();

private:
    float angle = 30;         ///< To either side.
    float speed = 0.5f;       ///< Swings a second, there and back.
    float startRate = 0.25f;  ///< How far into a swing it begins; a quarter is straight ahead.
    Ref<SceneObject> model;
    bool isStop = false;
    bool isPlayingAnimation = false;
};

}  // namespace Cordial
