/*
 * Switches a star between its default, on and off looks, and plays a short swelling when it lights
 * up. TurnOn, TurnOff and Reset all set sprite and colour through SetSprite and then update isOn.
 */
#include "framework/ui/RateStar.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(RateStar);

void RateStar::Describe(Fields& fields) {
    fields.Add("index", index).Require("image", image);
    fields.Add("defaultSprite", defaultSprite).Add("onSprite", onSprite).Add("offSprite", offSprite);
    fields.Add("defaultColor", defaultColor).Add("onColor", onColor).Add("offColor", offColor);
}

void RateStar::TurnOn(bool animate) {
    SetSprite(onSprite, onColor);
    // The exchange marks the star as on even without animation, so a repeated call does not start
    // a second pop.
    if (!std::exchange(isOn, true) && animate) {
        StartRoutine(Pop());
    }
}

void RateStar::TurnOff() {
    SetSprite(offSprite, offColor);
    isOn = false;
}

void RateStar::Reset() {
    SetSprite(defaultSprite, defaultColor);
    Owner().SetLocalScale(Vec3(1));
    isOn = false;
}

void RateStar::SetSprite(AssetRef<Sprite> sprite, Color color) {
    image->sprite = std::move(sprite);
    image->color = color;
}

Routine RateStar::Pop() {
    constexpr float PopSeconds = 0.5f;
    constexpr float Swell = 0.1f;
    // Runs from 1 to 0 in half a second. The scale starts at 1.1, is 1.025 halfway, where left is
    // 0.5, and eases out towards 1.
    for (float left = 1; left > 0; left -= Time::Delta() / PopSeconds) {
        Owner().SetLocalScale(Vec3(1 + Swell * left * left));
        co_await NextFrame();
    }
    // The loop's last step stops short of 1, so the exact scale is set here.
    Owner().SetLocalScale(Vec3(1));
}

}  // namespace Cordial::RoverAvizuv::UI
