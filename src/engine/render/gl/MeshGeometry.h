#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/models/Mesh.h"

namespace Cordial::Gl {

/// A geometry of `MeshVertex`, laid out as the scene's shaders read it.
class MeshGeometry : public Geometry {
public:
    MeshGeometry()
        : Geometry(sizeof(MeshVertex), {{Attribute::Type::Float, 3, offsetof(MeshVertex, position)},
                                        {Attribute::Type::Float, 3, offsetof(MeshVertex, normal)},
                                        {Attribute::Type::Float, 2, offsetof(MeshVertex, uv)},
                                        {Attribute::Type::UnitByte, 4, offsetof(MeshVertex, paint.color)},
                                        {Attribute::Type::UnitByte, 3, offsetof(MeshVertex, paint.gloss)}}) {}
};

}  // namespace Cordial::Gl
