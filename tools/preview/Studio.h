#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace Cordial {

class Camera;
class SceneObject;
class Text;
class Texture;
struct Bounds;

/// Photographs one asset at a time, on a floor of one-unit squares and under the game's light.
class Studio {
public:
    /// How things are shown.
    struct Setup {
        float pitch = 60;
        float yaw = 0;
        Color floor = Color::Hex(0xBFE3F7);
        Color tint = Color::Hex(0x2F8CF0);  ///< For the renderers that have no material.
    };

    /// A picture of the screen's size, and what was measured.
    struct Photo {
        std::shared_ptr<Texture> picture;
        std::string facts;
    };

    explicit Studio(const Setup& setup);

    /// The name's first folder tells what kind of asset it is; what is no model, sprite or material is a template.
    Photo Shoot(const std::string& name);

private:
    SceneObject& Stage(const std::string& name) const;
    void Frame(const Bounds& bounds) const;

    Setup setup;
    Ref<Camera> camera;
    Ref<Text> caption;
};

}  // namespace Cordial
