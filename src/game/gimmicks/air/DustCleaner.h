#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Cordial {

class RigidBody;

/// A suction head. While it is enabled it swallows the dust around it, with a gulp for each.
class DustCleaner : public Component {
public:
    using ScaleStep = Action<const AnimationCurve&, float>;

    void Describe(Fields& fields) override;
    void OnBuilt() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override { OnCollided.Invoke(collision); }

    void OnSucked();

    Vec3 MyScale() const { return Owner().LocalScale(); }
    /// Replaces the change that is under way. A curve without keys is a straight line.
    void ChangeScale(const AnimationCurve& curve, Vec3 ideal, float duration, Action<> onFinish = {});
    /// Shows the change that is under way at a rate in 0..1.
    void ChangeScale(const AnimationCurve& curve, float rate);
    void ChangeScale(Vec3 ideal, float duration, Action<> onFinish = {});
    void ChangeScale(Vec3 start, Vec3 ideal, float duration, Action<> onFinish = {});
    void ChangeScale(Vec3 ideal) { Owner().SetLocalScale(ideal); }
    /// Steps once in every tick, and finishes on the tick after the last step.
    static Routine DoCoroutine(float duration, AnimationCurve curve, ScaleStep action, Action<> onFinish);

    Ref<RigidBody> Body;
    Event<const Collision&> OnCollided;

private:
    float rayRadius = 3;
    Vec3 defaultScale{1};
    AnimationCurve scaleCurve;  ///< Of a gulp: it should end at 0, or the head stays swollen.
    Vec3 startScale{1};
    Vec3 endScale{1};
    RoutineHandle scaleCor;
};

}  // namespace Cordial
