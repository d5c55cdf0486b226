#pragma once

#include "engine/scene/Layers.h"
#include "game/stage/StageObject.h"

namespace Cordial {

class Animator;
class BaseEffect;
class ParticleSystem;
class Plug;
class SpriteRenderer;

/// How far a mouse has come, which is all that others go by.
enum class MouseState {
    Watching,  ///< It hears plug-ins, and looks for their cables and for food.
    Hunting,   ///< It has found a cable, and nothing keeps it from biting now: no plug gives power.
    Dead,      ///< Shot or caught while it was watching; it does nothing more.
};

/// Watches for cables that are plugged in, and loses the game by biting one. Food lures it away.
class Mouse : public StageObject {
public:
    void Describe(Fields& fields) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnStageStart() override;

    /// What moves and looks.
    virtual SceneObject& mouseTransform() const { return Owner(); }
    virtual void OnPlugIn(Plug* plug);
    /// From now on it only kicks its legs.
    void OnCaught();
    MouseState State() const { return state; }

    /// Only what stands straight ahead hides a cable, wherever in the cone that lies. `target` is the place to bite.
    bool IsViewPlug(const Plug& plug, Vec3& target) const;
    bool CanView(Vec3 point) const;

    /// With `isOffset` it stops with its nose at the target.
    Routine MoveAtPosition(Vec3 target, bool isOffset, float speed);

protected:
    Ray Gaze() const;

    Ref<Animator> anim;

private:
    /// Looks for the plug's cable for a while, and bites it once it sees it.
    Routine Search(Ref<Plug> plug);
    /// Looks for food a moment after a plug-in, and goes to eat what it finds.
    Routine Sniff();
    void Startle();
    /// Shot or caught.
    void Die();

    Ref<Animator> suprizeAnim;
    LayerMask foodLayer{0};
    float moveSpeed = 3;
    Ref<SpriteRenderer> fieldOfViewSprite;
    Ref<ParticleSystem> eatEff;
    Ref<BaseEffect> biteEffect;
    MouseState state = MouseState::Watching;
};

/// Lets other animation set the pace of a mouse's own.
class RatAnimator : public Component {
public:
    void Describe(Fields& fields) override;
    void SetMoveSpeed(float speed);

private:
    Ref<Animator> anim;
};

/// Turns a mouse toward a place, and takes it there in a straight line.
Routine Scurry(Ref<SceneObject> mouse, Ref<Animator> anim, Vec3 end, float seconds);

}  // namespace Cordial
