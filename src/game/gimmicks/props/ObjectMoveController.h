#pragma once

#include "game/stage/StageObject.h"

namespace Cordial {

/// Carries each prop below it from side to side at a steady speed.
class ObjectMoveController : public StageObject {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    Routine Loop(Ref<SceneObject> moved);
    /// The target is local.
    Routine Move(Ref<SceneObject> moved, Vec3 target);

private:
    float width = 5;  ///< To either side.
    float speed = 5;
    std::vector<Ref<StageObject>> objects;
};

}  // namespace Cordial
