#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Cordial {

/// Where a cast met a collider. Its pointers hold until the end of the tick.
struct CastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  ///< The whole that the collider is a part of.
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;  ///< Along the ray.
};

/// Questions about the enabled colliders, triggers included, as they stand at this moment.
namespace Physics {

/// The nearest hit. Colliders in which the cast begins do not count.
std::optional<CastHit> Raycast(const Ray& ray, float distance, LayerMask layers = Layers::All);
std::optional<CastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers = Layers::All);

/// Every hit, the nearest first. A collider in which the cast begins is hit at distance 0.
std::vector<CastHit> RaycastAll(const Ray& ray, float distance, LayerMask layers = Layers::All);
std::vector<CastHit> SphereCastAll(const Ray& ray, float radius, float distance, LayerMask layers = Layers::All);

/// In creation order.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = Layers::All);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, const Quat& rotation, LayerMask layers = Layers::All);

}  // namespace Physics
}  // namespace Cordial
