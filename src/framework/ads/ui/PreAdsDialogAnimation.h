/*
 * Declares a component whose show hook starts the icon and gauge coroutines and whose hide hook
 * deactivates the object. Subclasses can override the three hooks, and the easing curves are
 * static, so they work without an instance.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/ads/AdTypes.h"

namespace Cordial {
class RectTransform;
}

namespace Cordial::RoverAvizuv::UI {
class Gauge;
}

namespace Cordial::RoverAvizuv::Ads::UI {

/// The plain look of the ad-break notice: an icon drops and bounces while a gauge fills, in real time.
class PreAdsDialogAnimation : public Component {
public:
    enum class Easing { In, Out, InOut };

    void Describe(Fields& fields) override;
    void Awake() override;

    virtual void OnShown(AdType type, float delay);
    virtual void OnStarted(AdType /*type*/) {}
    virtual void OnHidden(AdType /*type*/) { Owner().SetActive(false); }

    static float Ease(Easing easing, float t);
    static float EaseIn(float t) { return t * t; }
    static float EaseOut(float t) { return 1 - EaseIn(1 - t); }
    // Two half-size curves that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
    static float EaseInOut(float t) { return t < 0.5f ? 2 * EaseIn(t) : 1 - EaseIn(2 - 2 * t) / 2; }

private:
    static Routine AnimateTransform(Ref<RectTransform> target, Vec2 move, Vec3 turn, float duration, Easing easing);
    Routine AnimateIcon(float duration);
    Routine AnimateGauge(float duration);

    // This and the gauge may be unset; OnShown then skips that part.
    Ref<RectTransform> icon;
    Ref<RoverAvizuv::UI::Gauge> gauge;
    Vec2 initialPosition{0};
    Vec3 initialRotation{0};
};

}  // namespace Cordial::RoverAvizuv::Ads::UI
