#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/ui/paint/UiMesh.h"

#include <map>

namespace Cordial {

/// Hands the interface's triangles to the graphics driver. Each kind of run has a shader of its own that does nothing
/// else, because a software renderer pays for every branch.
class UiMeshRenderer {
public:
    UiMeshRenderer();

    void Draw(const UiMesh& mesh, Vec2 screenSize);

private:
    void Apply(const UiMesh::Style& style, Vec2 screenSize);

    Gl::Geometry geometry;
    std::map<std::pair<UiMesh::Ink, UiClip::Shape>, Gl::Program> programs;
};

}  // namespace Cordial
