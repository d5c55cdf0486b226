#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "utility/wicker/CurvedParts.h"

namespace Cordial::Wicker {

/// A rectangle that moves, scales, turns and fades along authored curves. An overload without a duration acts at once.
class uGUIParts : public CurvedParts {
public:
    void Awake() override;

    virtual void ChangeColor(const Color& /*color*/) {}
    virtual void Activate();
    virtual void Deactivate();
    void OnActivate() override { IsActive = true; }
    void OnDeactivate() override { IsActive = false; }

    RectTransform& Rectangle() const { return Owner().GetOrAddComponent<RectTransform>(); }
    Vec2 MyAnchoredPos() const { return Rectangle().AnchoredPosition(); }
    Vec3 MyLocalPos() const { return Owner().LocalPosition(); }
    Vec3 MyWorldPos() const { return Owner().Position(); }
    Vec3 LocalScale() const { return Owner().LocalScale(); }

    void ChangeSize(Vec2 size);
    void ChangeWidth(int width) { ChangeSize({width, Rectangle().SizeDelta().y}); }
    void SetParent(SceneObject* parent) { Owner().SetParent(parent); }
    // The timed forms move the anchored position, which holds when the window changes its shape.
    void MovePosition(const Curve& curve, Vec2 idealPos, float duration, Action<> onFinish = {});
    void MovePosition(Vec2 idealPos, float duration, Action<> onFinish = {});
    void MovePosition(Vec2 startPos, Vec2 idealPos, float duration, Action<> onFinish = {});
    /// To the anchored position that stands over the pixel now.
    void MoveWorldPosition(const Curve& curve, Vec2 idealPos, float duration, Action<> onFinish = {});
    void MovePositionOnAnchor(Vec2 idealPos) { Rectangle().SetAnchoredPosition(idealPos); }
    /// In the world, unlike the timed forms.
    void MovePosition(Vec2 idealPos) { Owner().SetPosition({idealPos, 0}); }
    void MoveLocalPosition(Vec2 idealPos) { Owner().SetLocalPosition({idealPos, 0}); }

    void ChangeScale(Vec3 idealScale, float duration, Action<> onFinish = {});
    void ChangeScale(Vec3 startScale, Vec3 endScale, float duration, Action<> onFinish = {});
    void ChangeScale(Vec3 startScale, Vec3 endScale, const Curve& curve, float duration, Action<> onFinish = {});
    void ChangeScale(Vec3 idealScale) { Owner().SetLocalScale(idealScale); }

    // Degrees about z, blended as plain numbers: from 350 to 10 goes the long way round.
    void Rotate(const Curve& curve, float idealDeg, float duration, Action<> onFinish = {});
    void Rotate(float idealDeg, float duration, Action<> onFinish = {});
    void Rotate(float sAngle, float eAngle, float duration, Action<> onFinish = {});
    void Rotate(Vec3 idealAngle) { Owner().SetLocalEulerAngles(idealAngle); }

    // Nothing shows without a CanvasGroup on its object.
    void ChangeCanvasAlpha(float sValue, float eValue, float duration, Action<> onFinish = {});
    void ChangeCanvasAlpha(float sValue);

    float Width = 0;
    float Height = 0;

private:
    void Turn(const Curve& curve, float from, float to, float duration, Action<> onFinish);

    Channel opacity;  ///< StopAllCoroutine lets a fade go on.
};

}  // namespace Cordial::Wicker
