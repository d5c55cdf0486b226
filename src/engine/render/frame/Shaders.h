#pragma once

#include <string_view>

/// The sources of the scene's shaders. Positions are measured from the camera; colours are mixed as they are shown.
namespace Cordial::Shaders {

/// Both stages take the switches LIT, GLOSSY, TEXTURED, FOGGY and GROUND.
extern const std::string_view MeshVertex;
extern const std::string_view MeshFragment;

extern const std::string_view ShadowVertex;
extern const std::string_view ShadowFragment;

/// Writes the shadow on the ground in red, and a much wider blur of it in green.
extern const std::string_view GroundShadeVertex;
extern const std::string_view GroundShadeFragment;

extern const std::string_view FlatVertex;
extern const std::string_view FlatFragment;

}  // namespace Cordial::Shaders
