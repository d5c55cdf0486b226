#pragma once

#include "engine/render/models/Mesh.h"
#include "engine/render/models/Outline.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace Cordial {

class Json;
class Material;

/// One of a renderer's materials, by its index.
struct MaterialSlot {
    std::size_t index = 0;

    bool operator==(const MaterialSlot&) const = default;
};

/// How a part of a model looks. What it leaves open, it takes from the group around it.
struct Finish {
    using Coat = std::variant<MaterialSlot, Color, std::shared_ptr<const Material>>;

    std::optional<Coat> coat;
    std::optional<float> shade;  ///< 0 is black, 1 the coat itself, 2 white.
    std::optional<float> gloss;
    std::optional<float> glow;

    Finish Within(const Finish& outer) const {
        return {coat ? coat : outer.coat, shade ? shade : outer.shade, gloss ? gloss : outer.gloss,
                glow ? glow : outer.glow};
    }
};

/// A shape or a group of parts, as it was authored.
struct ModelPart {
    /// A list is read as a group. Throws a FieldError that names the place of a mistake.
    static std::shared_ptr<const ModelPart> Read(const Json& json);

    std::function<Mesh(Detail)> shape;
    std::vector<std::shared_ptr<const ModelPart>> parts;
    Finish finish;
    Mat4 pose{1};                       ///< Its turn and its scale.
    bool rests = false;                 ///< Once posed, it is lifted until its lowest point is at the height 0.
    std::vector<Mat4> copies{Mat4(1)};  ///< Every place where it stands.
    float detail = 1;
};

}  // namespace Cordial
