#pragma once

#include "engine/scene/ObjectDefinition.h"
#include "engine/scene/Template.h"

namespace Cordial {

/// Makes trees of objects in three passes: all objects and components, then their fields, then the wake-up.
class ObjectBuilder {
public:
    static SceneObject& Build(const Template& source, const Placement& placement);
    static void BuildRoots(const Template& scene);
    static SceneObject& Copy(SceneObject& source, const Placement& placement);

private:
    SceneObject& Create(const ObjectDefinition& definition, SceneObject* parent, int outerLayer);
    SceneObject& CreateCopy(SceneObject& source, SceneObject* parent);
    void ReadFields();
    void Wake(const Placement& placement);

    std::vector<SceneObject*> roots;
    std::vector<std::pair<Component*, const ComponentDefinition*>> unread;
    std::vector<std::pair<Object*, Object*>> copies;  ///< Original, copy.
};

}  // namespace Cordial
