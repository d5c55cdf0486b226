#pragma once

#include "game/stage/NoBatteryObject.h"

namespace Cordial {

class BoxCollider;

/// A sliding door that stands open while it has power. It never holds a stage back.
class AutomaticDoor : public NoBatteryObject {
public:
    void Describe(Fields& fields) override;
    void OnBuilt() override;
    void Init() override;
    void OnConnected() override;
    void OnDisconnected() override;

private:
    Routine Slide(float toX);
    Routine Close();

    Ref<SceneObject> left;
    Ref<SceneObject> right;
    Ref<BoxCollider> closeCollision;  ///< Blocks the doorway only while the door is quite shut.
    // Local x of the right panel; the left one mirrors it.
    float closePositionX = 0;
    float openPositionX = 8.25f;
};

}  // namespace Cordial
