/*
 * Finds dust within reach at every update and tells it to fly in; each arrival calls OnSucked,
 * which plays a gulp. The ChangeScale overloads lead to the one with a curve, which runs a single
 * DoCoroutine at a time between startScale and endScale.
 */
#include "game/gimmicks/air/DustCleaner.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/gimmicks/air/Dust.h"

namespace Cordial {

REGISTER_COMPONENT(DustCleaner);

namespace {

constexpr float GulpScale = 1.2f;
constexpr float GulpSeconds = 0.2f;
constexpr float ShortestChange = 0.001f;

}  // namespace

void DustCleaner::Describe(Fields& fields) {
    fields.Add("rayRadius", rayRadius).Add("scaleCurve", scaleCurve);
}

void DustCleaner::OnBuilt() {
    Body = GetComponent<RigidBody>();
    // Taken before any gulp, as the size to which each gulp returns.
    defaultScale = MyScale();
}

void DustCleaner::Update() {
    for (const Collider* collider : Physics::OverlapSphere(Owner().Position(), rayRadius, Layers::Mask({"Dust"}))) {
        if (auto* dust = collider->GetComponent<Dust>()) {
            dust->Sucked(*this);
        }
    }
}

void DustCleaner::OnSucked() {
    // Dust may still arrive after the head was switched off, when it can run no routine.
    if (IsActiveAndEnabled()) {
        // Starts from defaultScale and not from the present size, so gulps that overlap do not add
        // up.
        ChangeScale(defaultScale, defaultScale * GulpScale, GulpSeconds);
    }
}

void DustCleaner::ChangeScale(const AnimationCurve& curve, Vec3 ideal, float duration, Action<> onFinish) {
    startScale = MyScale();
    endScale = ideal;
    // Two running changes would both set the scale in every tick.
    scaleCor.Stop();
    const auto step = [this](const AnimationCurve& shape, float rate) { ChangeScale(shape, rate); };
    scaleCor = StartRoutine(DoCoroutine(duration > 0 ? duration : ShortestChange, curve, step, std::move(onFinish)));
}

void DustCleaner::ChangeScale(const AnimationCurve& curve, float rate) {
    // The curve gives the share of the way: at 0.5, a change from 1 to 1.2 shows 1.1.
    ChangeScale(Lerp(startScale, endScale, curve.IsEmpty() ? rate : curve.Evaluate(rate)));
}

void DustCleaner::ChangeScale(Vec3 ideal, float duration, Action<> onFinish) {
    ChangeScale(scaleCurve, ideal, duration, std::move(onFinish));
}

void DustCleaner::ChangeScale(Vec3 start, Vec3 ideal, float duration, Action<> onFinish) {
    ChangeScale(start);
    ChangeScale(ideal, duration, std::move(onFinish));
}

// The curve is taken by value because the routine outlives the call that started it.
Routine DustCleaner::DoCoroutine(float duration, AnimationCurve curve, ScaleStep action, Action<> onFinish) {
    for (float timer = 0, rate = 0; rate < 1;) {
        timer += Time::Delta();
        // Clamped, so the last step gets exactly 1. With ticks of 0.06 seconds a gulp of 0.2 steps
        // through 0.3, 0.6, 0.9 and 1.
        rate = duration > 0 ? Clamp01(timer / duration) : 1;
        action(curve, rate);
        co_await NextFrame();
    }
    if (onFinish) {
        onFinish();
    }
}

}  // namespace Cordial
