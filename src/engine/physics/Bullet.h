#pragma once

// Only sources of this folder include this header. Doubles keep bodies still however far the world has moved on.
#define BT_USE_DOUBLE_PRECISION
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Volume.h"

#include <variant>

namespace Cordial {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized(), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}

/// The library's shape for a volume, held in place so that a query allocates nothing.
class BulletShape {
public:
    explicit BulletShape(const Volume& volume);

    btConvexShape* Get() { return shape; }

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCylinderShape> storage;
    btConvexShape* shape = nullptr;
};

}  // namespace Cordial
