#pragma once

#include "engine/assets/Assets.h"
#include "game/gimmicks/machines/Machine.h"

namespace Cordial {

class Animator;
class Template;

/// Fires one ball each time that it gets power.
class Cannon : public Machine {
public:
    void Describe(Fields& fields) override;
    void OnConnected() override;

private:
    AssetRef<Template> bulletPrefab;  ///< Placed as authored, in the cannon's space.
    Ref<SceneObject> nozzle;
    float power = 10;  ///< The ball's speed.
    Ref<Animator> cannonAnimator;
};

/// A cannon's ball, which bursts against the first moving machine that it hits.
class BaseBullet : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool isFirstTouch = true;
};

}  // namespace Cordial
