#pragma once

#include "game/stage/StageObject.h"

namespace Cordial {

/// A coin on the stage, which a moving machine or a bullet takes.
class StageObjectCoin : public StageObject {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void GetCoin();

    bool IsGet = false;

private:
    Ref<SceneObject> model;
};

}  // namespace Cordial
