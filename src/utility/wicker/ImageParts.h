/*
 * Gives an animated rectangle control of the Image beside it: whether it shows, its sprite, its
 * colour, its fill and whether it takes touches. Each accessor goes through MyImage, so no pointer
 * to the Image is kept.
 */
#pragma once

#include "engine/ui/Image.h"
#include "utility/wicker/uGUIParts.h"

namespace Cordial::Wicker {

/// An animated rectangle with the Image on its object.
class ImageParts : public uGUIParts {
public:
    void Describe(Fields& fields) override;
    void Show() override { MyImage().SetEnabled(true); }
    // Only the Image is switched off; the object stays active and IsActive keeps its value.
    void Hide() override { MyImage().SetEnabled(false); }
    virtual void Initialize() { Awake(); }

    // The result is dereferenced without a test, so the object must carry an Image.
    Image& MyImage() const { return *Ref<Image>(GetComponent<Image>()); }
    const AssetRef<Sprite>& MySprite() const { return MyImage().sprite; }
    void ChangeImage(AssetRef<Sprite> sprite) { MyImage().sprite = std::move(sprite); }
    void UpdateRaycastTarget(bool isTrigger) { MyImage().raycastTarget = isTrigger; }

    void ChangeColor(const Color& color) override { MyImage().color = color; }
    void ChangeColor(const Color& from, const Color& idealColor, float duration, Action<> onFinish = {});
    void ChangeColor(const Color& idealColor, float duration, Action<> onFinish = {});
    /// One step of the timed change.
    virtual void ChangeColor(const Curve& curve, float rate);

    virtual void UpdateFillAmount(float rate) { MyImage().SetFillAmount(rate); }
    virtual float FillAmount() const { return MyImage().FillAmount(); }

private:
    Curve imageColorCurve;
    // Both ends are overwritten when a timed change starts.
    Color startColor;
    Color endColor;
    Channel tint;
};

}  // namespace Cordial::Wicker
