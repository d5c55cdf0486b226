#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Cordial {

enum class FogMode { Linear, Exponential, ExponentialSquared };

/// The light and the air of a scene. With the defaults, a face that looks up shows about its own colour.
struct Lighting {
    Color ambientColor{0.73f, 0.76f, 0.84f};  ///< What faces in the shade get; those that look down get less.
    float ambientIntensity = 1;

    Color lightColor{0.31f, 0.28f, 0.18f};
    Vec3 lightAngles{58, 112, 0};  ///< The key light shines along z, turned by these.

    float shadowStrength = 0.75f;  ///< The share of the key light that a shadow takes away.
    float shadowDistance = 80;     ///< Nothing farther from the camera gets a shadow; 0 turns them off.

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f};
    float fogDensity = 0.01f;
    float fogStart = 0;
    float fogEnd = 300;
};

}  // namespace Cordial
