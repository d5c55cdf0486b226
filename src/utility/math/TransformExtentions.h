/*
 * Changes one component of a scene object's position, Euler angles or scale, or moves the object
 * along an axis. Each edit is a constant function object that carries its own data: a getter, a
 * setter, an axis index and a mode, or for moves just a direction. The call operators are const
 * and keep nothing between calls, so one constant serves any number of objects. Each call writes a
 * whole vector back through a setter, never a single component.
 */
#pragma once

#include "engine/scene/SceneObject.h"

/// Edits of one axis of an object's pose, called as `SetPositionX(object, 2)`.
namespace Cordial::QuarryUtilities::TransformExtentions {

/// Reads a vector of the pose, replaces or adds to one component, and writes it back.
struct AxisEdit {
    // Getter and setter must name the same property in the same space; a mixed pair would write,
    // say, world values as local ones.
    Vec3 (SceneObject::*read)() const;
    void (SceneObject::*write)(Vec3);
    // Index into the vector: 0 for x, 1 for y, 2 for z.
    int axis;
    // True adds the value to the current component, false overwrites it.
    bool adds;

    void operator()(SceneObject& object, float value) const {
        // This is a copy, since the getter returns by value, so the object is unchanged until the
        // write below.
        Vec3 vector = (object.*read)();
        // At (1, 5, 3), axis 1 and value 2 give (1, 7, 3) when adding and (1, 2, 3) when setting.
        vector[axis] = adds ? vector[axis] + value : value;
        (object.*write)(vector);
    }
};

inline constexpr AxisEdit SetPositionX{&SceneObject::Position, &SceneObject::SetPosition, 0, false};
inline constexpr AxisEdit SetPositionY{&SceneObject::Position, &SceneObject::SetPosition, 1, false};
inline constexpr AxisEdit SetPositionZ{&SceneObject::Position, &SceneObject::SetPosition, 2, false};
inline constexpr AxisEdit AddPositoinX{&SceneObject::Position, &SceneObject::SetPosition, 0, true};
inline constexpr AxisEdit AddPositoinY{&SceneObject::Position, &SceneObject::SetPosition, 1, true};
inline constexpr AxisEdit AddPositoinZ{&SceneObject::Position, &SceneObject::SetPosition, 2, true};

inline constexpr AxisEdit SetLocalPositionX{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, false};
inline constexpr AxisEdit SetLocalPositionY{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, false};
inline constexpr AxisEdit SetLocalPositionZ{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 2, false};
inline constexpr AxisEdit AddLocalPositoinX{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, true};
inline constexpr AxisEdit AddLocalPositoinY{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, true};
inline constexpr AxisEdit AddLocalPositoinZ{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 2, true};

// Rotation edits work on a triple of Euler angles: adding changes one angle of the triple and
// doesn't compose a turn about that axis with the present rotation.
inline constexpr AxisEdit SetRotationX{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles, 0, false};
inline constexpr AxisEdit SetRotationY{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles, 1, false};
inline constexpr AxisEdit SetRotationZ{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles, 2, false};
inline constexpr AxisEdit AddRotationX{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles, 0, true};
inline constexpr AxisEdit AddRotationY{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles, 1, true};
inline constexpr AxisEdit AddRotationZ{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles, 2, true};

inline constexpr AxisEdit SetLocalRotationX{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, 0,
                                            false};
inline constexpr AxisEdit SetLocalRotationY{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, 1,
                                            false};
inline constexpr AxisEdit SetLocalRotationZ{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, 2,
                                            false};
inline constexpr AxisEdit AddLocalRotationX{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, 0, true};
inline constexpr AxisEdit AddLocalRotationY{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, 1, true};
inline constexpr AxisEdit AddLocalRotationZ{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, 2, true};

inline constexpr AxisEdit SetLocalScaleX{&SceneObject::LocalScale, &SceneObject::SetLocalScale, 0, false};
inline constexpr AxisEdit SetLocalScaleY{&SceneObject::LocalScale, &SceneObject::SetLocalScale, 1, false};
inline constexpr AxisEdit SetLocalScaleZ{&SceneObject::LocalScale, &SceneObject::SetLocalScale, 2, false};
inline constexpr AxisEdit AddLocalScaleX{&SceneObject::LocalScale, &SceneObject::SetLocalScale, 0, true};
inline constexpr AxisEdit AddLocalScaleY{&SceneObject::LocalScale, &SceneObject::SetLocalScale, 1, true};
inline constexpr AxisEdit AddLocalScaleZ{&SceneObject::LocalScale, &SceneObject::SetLocalScale, 2, true};

enum class Space { World, Self };

/// Moves along one axis: the object's own, or the world's.
struct AxisMove {
    Vec3 axis;

    void operator()(SceneObject& object, float distance, Space space = Space::Self) const {
        // Self turns the axis by the object's rotation first. From (1, 0, 0) with a yaw of 90
        // degrees, TranslateZ by 2 ends at (3, 0, 0) in Self and at (1, 0, 2) in World.
        object.SetPosition(object.Position() + (space == Space::Self ? object.Rotation() * axis : axis) * distance);
    }
};

inline constexpr AxisMove TranslateX{Axis::Right};
inline constexpr AxisMove TranslateY{Axis::Up};
inline constexpr AxisMove TranslateZ{Axis::Forward};

}  // namespace Cordial::QuarryUtilities::TransformExtentions
