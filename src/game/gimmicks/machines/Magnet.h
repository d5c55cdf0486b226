#pragma once

#include "game/gimmicks/machines/Machine.h"

namespace Cordial {

class ParticleSystem;
class RigidBody;

/// A machine that pulls things along its z axis toward itself while it has power.
class Magnet : public Machine {
public:
    void Describe(Fields& fields) override;
    void OnConnected() override;
    void OnDisconnected() override;

    Routine PullBlockLoop();

protected:
    /// One tick's pull.
    virtual void Pull() = 0;
    /// Casts from here along its z axis.
    const Ray& Aim() {
        ray = {Owner().Position(), Owner().Forward()};
        return ray;
    }

private:
    Ref<ParticleSystem> particle;
    Ray ray{};  ///< The last one cast.
};

/// Drags the first block in front of it up close, unless a wall is in between.
class Maget : public Magnet {
public:
    /// Also builds up the pull on that block.
    RigidBody* GetHitBlockBody();

private:
    void Pull() override;

    float power = 1;
};

/// Draws in every coin in front of it, through anything, and takes those that arrive.
class MagnetCoinGetter : public Magnet {
public:
    void OnTriggerEnter(Collider& other) override;

    std::vector<RigidBody*> GetHitBlockBody();

private:
    void Pull() override;
};

}  // namespace Cordial
