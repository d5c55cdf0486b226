/*
 * Moves, scales, turns and fades a rectangle of the interface. The shorter timed overloads supply
 * the missing start or curve and pass the call on until it reaches Blend, whose steps go through
 * an overload that acts at once. Moving, scaling, turning and fading have a channel each, so a
 * move and a fade can run side by side.
 */
#include "utility/wicker/uGUIParts.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace Cordial::Wicker {

// In an asset, a component begins with a capital.
REGISTER_COMPONENT(uGUIParts, "Wicker.uGUIParts");

void uGUIParts::Awake() {
    // Width and Height are copies, taken here and in ChangeSize. A size set directly on the
    // rectangle does not reach them.
    Width = Rectangle().SizeDelta().x;
    Height = Rectangle().SizeDelta().y;
    // Stays true even if the base class then hides the part.
    IsActive = true;
    CurvedParts::Awake();
}

void uGUIParts::Activate() {
    // IsActive is not tested, so a second call runs OnActivate again. The flag itself is set in
    // the hooks, so an override of OnActivate or OnDeactivate has to call the one in this class to
    // keep it right.
    if (CanActivate()) {
        Owner().SetActive(true);
        OnActivate();
    }
}

void uGUIParts::Deactivate() {
    OnDeactivate();
    Owner().SetActive(false);
}

void uGUIParts::ChangeSize(Vec2 size) {
    Width = size.x;
    Height = size.y;
    Rectangle().SetSizeDelta(size);
}

void uGUIParts::MovePosition(const Curve& curve, Vec2 idealPos, float duration, Action<> onFinish) {
    const auto apply = [this](Vec2 position) { MovePositionOnAnchor(position); };
    movement.Blend(*this, curve, MyAnchoredPos(), idealPos, duration, apply, std::move(onFinish));
}

void uGUIParts::MovePosition(Vec2 idealPos, float duration, Action<> onFinish) {
    MovePosition(movementCurve, idealPos, duration, std::move(onFinish));
}

void uGUIParts::MovePosition(Vec2 startPos, Vec2 idealPos, float duration, Action<> onFinish) {
    // Has to come first: the overloads called next take their start from where the rectangle
    // stands, and without this the move would begin at its old place.
    MovePositionOnAnchor(startPos);
    MovePosition(idealPos, duration, std::move(onFinish));
}

void uGUIParts::MoveWorldPosition(const Curve& curve, Vec2 idealPos, float duration, Action<> onFinish) {
    // The pixel is converted once, at the call, and the move then runs between anchored positions.
    MovePosition(curve, Rectangle().AnchoredPositionAt(idealPos), duration, std::move(onFinish));
}

void uGUIParts::ChangeScale(Vec3 idealScale, float duration, Action<> onFinish) {
    ChangeScale(LocalScale(), idealScale, duration, std::move(onFinish));
}

void uGUIParts::ChangeScale(Vec3 startScale, Vec3 endScale, float duration, Action<> onFinish) {
    ChangeScale(startScale, endScale, scaleCurve, duration, std::move(onFinish));
}

void uGUIParts::ChangeScale(Vec3 startScale, Vec3 endScale, const Curve& curve, float duration, Action<> onFinish) {
    const auto apply = [this](Vec3 value) { ChangeScale(value); };
    scale.Blend(*this, curve, startScale, endScale, duration, apply, std::move(onFinish));
}

void uGUIParts::Rotate(const Curve& curve, float idealDeg, float duration, Action<> onFinish) {
    Turn(curve, Owner().LocalEulerAngles().z, idealDeg, duration, std::move(onFinish));
}

void uGUIParts::Rotate(float idealDeg, float duration, Action<> onFinish) {
    Rotate(rotationCurve, idealDeg, duration, std::move(onFinish));
}

void uGUIParts::Rotate(float sAngle, float eAngle, float duration, Action<> onFinish) {
    Turn(rotationCurve, sAngle, eAngle, duration, std::move(onFinish));
}

void uGUIParts::Turn(const Curve& curve, float from, float to, float duration, Action<> onFinish) {
    // The x and y angles are read once and written back in every step, so a change made to them
    // during the turn is lost. With (0, 180) held, a z of 45 sets (0, 180, 45).
    const auto apply = [this, held = Vec2(Owner().LocalEulerAngles())](float z) { Rotate(Vec3(held, z)); };
    rotation.Blend(*this, curve, from, to, duration, apply, std::move(onFinish));
}

void uGUIParts::ChangeCanvasAlpha(float sValue, float eValue, float duration, Action<> onFinish) {
    const auto apply = [this](float alpha) { ChangeCanvasAlpha(alpha); };
    // There is no authored curve for fades, so a default one is passed.
    opacity.Blend(*this, {}, sValue, eValue, duration, apply, std::move(onFinish));
}

void uGUIParts::ChangeCanvasAlpha(float sValue) {
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->alpha = sValue;
    }
}

}  // namespace Cordial::Wicker
