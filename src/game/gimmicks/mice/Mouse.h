#pragma once

#include "engine/scene/Layers.h"
#include "game/stage/StageObject.h"

namespace Cordial {

class Animator;
class BaseEffect;
class ParticleSystem;
class Plug;
class SpriteRenderer;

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

    /// True when it sees the cable at once; otherwise it goes on watching for a while.
    bool FindPlug(Plug& plug, const Action<Vec3>& onFound);
    void FindFood(Action<SceneObject&> onFound);
    /// Only what stands straight ahead hides a cable, wherever in the cone that lies. `target` is the place to bite.
    bool IsViewPlug(const Plug& plug, Vec3& target) const;
    bool CanView(Vec3 point) const;

    /// With `isOffset` it stops with its nose at the target.
    Routine MoveAtPosition(Vec3 target, bool isOffset, float speed, Action<> callback = {});
    Routine GameOverAnimation(Vec3 ropePos);

protected:
    Ray Gaze() const;

    Ref<Animator> anim;
    bool isDead = false;
    bool hasFoundCable = false;  ///< Nothing keeps it from biting now.

private:
    void OnCableFound(Vec3 target);
    void OnFoodFound(SceneObject& food);
    void Startle();
    void GiveUp();

    Ref<Animator> suprizeAnim;
    LayerMask foodLayer{0};
    float moveSpeed = 3;
    Ref<SpriteRenderer> fieldOfViewSprite;
    Ref<ParticleSystem> eatEff;
    Ref<BaseEffect> biteEffect;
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
