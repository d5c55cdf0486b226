#pragma once

#include "engine/render/models/Mesh.h"
#include "engine/render/models/Outline.h"

#include <functional>
#include <optional>

namespace Cordial {

class Fields;

/// The keys of a model's part that say which shape it is.
class ShapeFields {
public:
    using Generator = std::function<Mesh(Detail)>;

    void Describe(Fields& fields);

    /// Empty when no shape was given. Throws a FieldError for several, or for one that cannot be made.
    Generator ToGenerator() const;

private:
    using Points = std::vector<std::vector<float>>;

    std::vector<Generator> Turned() const;
    std::vector<Generator> Raised() const;
    std::vector<Generator> Others() const;
    Generator Lathe(std::vector<Corner> profile) const;
    Generator Extrusion(std::vector<Corner> figure, float figureHeight, float rounding) const;

    std::optional<Vec3> box, cone, sphere, prism;
    std::optional<Vec2> cylinder, dome, capsule, torus, plane;
    std::optional<Vec4> star;
    std::optional<Points> lathe, extrude;
    std::optional<std::vector<Vec3>> tube;

    std::optional<float> round;
    float corner = 0;
    float arc = 360;
    float height = 1;
    Vec2 radius{0.1f};
    bool smooth = true;
    std::optional<Vec2> taper;
};

}  // namespace Cordial
