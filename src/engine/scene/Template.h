#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Cordial {

struct ObjectDefinition;

/// An authored tree of objects and components, of which the scene gets copies.
class Template : public Asset {
public:
    explicit Template(const Json& json);
    ~Template() override;

    const ObjectDefinition& Root() const { return *root; }

private:
    std::unique_ptr<ObjectDefinition> root;
};

/// Where a copy goes, relative to its parent; it stands there before it wakes. What is not given stays as authored.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Builds a copy and wakes it. Throws an AssetError, leaving nothing behind, if a field is wrong.
SceneObject& Instantiate(const Template& source, const Placement& placement = {});
/// Copies a live object as its fields describe it. References into the original lead into the copy.
SceneObject& Instantiate(SceneObject& source, const Placement& placement = {});

[[noreturn]] void RejectCopy(SceneObject& copy, const std::string& source, const std::type_info& wanted);

/// Builds a copy whose root must carry a T, and returns that.
template <class T>
T& Instantiate(const Template& source, const Placement& placement = {}) {
    SceneObject& copy = Instantiate(source, placement);
    T* component = copy.GetComponent<T>();
    if (!component) {
        RejectCopy(copy, source.Name(), typeid(T));
    }
    return *component;
}

/// Copies a component's whole object, and returns the copy's component.
template <std::derived_from<Component> T>
T& Clone(T& source, const Placement& placement = {}) {
    return *Instantiate(source.Owner(), placement).template GetComponent<T>();
}

}  // namespace Cordial
