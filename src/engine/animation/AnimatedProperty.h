#pragma once

#include "engine/scene/SceneObject.h"

namespace Cordial {

/// One property of a live object that clips can drive, as up to four numbers.
class AnimatedProperty {
public:
    /// Throws a FieldError when the object has no such property, or it is of a type that cannot be animated.
    AnimatedProperty(SceneObject& object, std::string_view property);

    /// The value that it had when it was bound.
    Vec4 Rest() const { return rest; }
    /// Does nothing once the object is gone.
    void Set(Vec4 value) const;
    Vec4 Blend(Vec4 from, Vec4 to, float t) const;

private:
    void BindField(SceneObject& object, std::string_view componentName, std::string_view fieldName);

    Ref<Object> holder;
    Vec4 rest{};
    Action<Vec4> write;
    bool isAngles = false;
};

}  // namespace Cordial
