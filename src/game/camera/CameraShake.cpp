/*
 * Shakes the component's own object for 0.2 seconds, fading out on the real-time clock, and
 * returns the running tween.
 */
#include "game/camera/CameraShake.h"

namespace Cordial {
namespace {

constexpr float ShakeSeconds = 0.2f;
constexpr ShakeStyle Jolt{.strength = 2.5f, .vibrato = 50, .randomness = 90, .fadesOut = true};

}  // namespace

REGISTER_COMPONENT(CameraShake);

Tween CameraShake::Shake() {
    return Tween::Shake(Owner(), ShakeSeconds, Jolt).UseRealTime();
}

}  // namespace Cordial
