#pragma once

#include "engine/scene/Component.h"
#include "platform/Json.h"

namespace Cordial {

/// One component of a template, with everything that it inherits merged in.
struct ComponentDefinition {
    std::string key;  ///< Such as "BoxCollider", or "BoxCollider#2" for a second one.
    const ComponentType* type = nullptr;
    Json fields;
    std::string place;  ///< The file and object that last set a field, for errors.
};

/// One object of a template, with everything that it inherits merged in.
struct ObjectDefinition {
    std::string name;
    std::string tag;
    std::optional<int> layer;  ///< Without one, it takes that of the object above it in the template.
    bool active = true;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::vector<ComponentDefinition> components;
    std::vector<ObjectDefinition> children;
};

}  // namespace Cordial
