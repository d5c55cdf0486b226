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
    Ray Aim() const { return {Owner().Position(), Owner().Forward()}; }

private:
    Ref<ParticleSystem> particle;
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

    std::vector<RigidBody*> GetHitBlockBody() const;

private:
    void Pull() override;
};

}  // namespace Cordial
