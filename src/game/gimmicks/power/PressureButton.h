#pragma once

#include "engine/math/Color.h"
#include "game/stage/HookUpObject.h"

namespace Cordial {

class Renderer;

/// A plate that gives power under a moving machine. It does not count them: the first to leave switches it off.
class PressureButton : public HookUpObject {
public:
    void OnEnter(const Collider& coll);
    void OnExit(const Collider& coll);
    void UpdateState(bool /*isPushed*/) {}
};

/// Feels what comes onto a pressure plate, and colours the plate.
class PressureButtonTrigger : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void UpdateState(bool isPushed);

private:
    Ref<PressureButton> button;
    Ref<Renderer> pressureRenderer;  ///< Its second material shows the state.
    Color redColor;
    Color greenColor;
};

}  // namespace Cordial
