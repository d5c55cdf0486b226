/*
 * Turns colliders into world volumes and keeps an obstacle in the solver for those that no force
 * can move. Measure comes first: it compares volume, layer and trigger state with the last
 * snapshot, and a difference raises two flags. KeepObstacle lowers one of them as it places or
 * rebuilds the obstacle from that snapshot; the contact search lowers the other.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Runtime.h"

namespace Cordial {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CylinderCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider::Describe(Fields& fields) {
    fields.Add("center", center).Add("isTrigger", isTrigger).Add("friction", friction);
}

void Collider::OnEnable() {
    // The empty snapshot has layer -1, so the next Measure sees a change even if nothing moved
    // while it was off.
    known = {};
    Runtime::Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    obstacle.reset();
    Runtime::Get<PhysicsWorld>().Remove(*this);
}

void Collider::OnParentChanged() {
    Runtime::Get<PhysicsWorld>().RegroupLater();
}

RigidBody* Collider::Body() const {
    return GetComponentInParent<RigidBody>();
}

SceneObject& Collider::Whole() const {
    const RigidBody* body = Body();
    return body ? body->Owner() : Owner();
}

Volume Collider::WorldVolume() const {
    const SceneObject& object = Owner();
    const Vec3 scale = object.WorldScale();
    // The shape gets the scale without its signs, but the center keeps them: at scale (-2, 1, 1) a
    // center of (1, 0, 0) becomes (-2, 0, 0) before the rotation.
    Volume volume = Shape(glm::abs(scale));
    volume.rotation = object.Rotation();
    volume.position = object.Position() + volume.rotation * (center * scale);
    return volume;
}

void Collider::Measure() {
    if (const Snapshot now{WorldVolume(), Owner().Layer(), isTrigger}; now != known) {
        known = now;
        bounds = known.volume.Bounds();
        isObstacleStale = true;
        areContactsStale = true;
    }
}

void Collider::KeepObstacle(Dynamics& dynamics) {
    if (isTrigger || (carrier && carrier->IsDynamic())) {
        obstacle.reset();
        return;
    }
    if (!std::exchange(isObstacleStale, false) && obstacle) {
        return;
    }
    const Volume& volume = known.volume;
    // Position and rotation stay out of the part, so that a mere move still matches and needs no
    // new body.
    const std::vector<Dynamics::Part> parts{{{volume.kind, volume.halfSize}, known.layer}};
    const Dynamics::Matter matter{.friction = friction};
    if (obstacle && obstacle->IsMadeOf(parts, matter)) {
        obstacle->Place(volume.position, volume.rotation);
    } else {
        obstacle = std::make_unique<Dynamics::Body>(dynamics, parts, matter, volume.position, volume.rotation);
    }
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("size", size);
}

Volume BoxCollider::Shape(Vec3 scale) const {
    return {Volume::Kind::Box, size * scale * 0.5f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", radius);
}

Volume SphereCollider::Shape(Vec3 scale) const {
    return Volume::Sphere({}, radius * std::max({scale.x, scale.y, scale.z}));
}

void CylinderCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", radius).Add("height", height);
}

Volume CylinderCollider::Shape(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    return {Volume::Kind::Cylinder, {scaledRadius, height * scale.y / 2, scaledRadius}};
}

Volume CapsuleCollider::Shape(Vec3 scale) const {
    Volume volume = CylinderCollider::Shape(scale);
    volume.kind = Volume::Kind::Capsule;
    // The round ends count toward the half height, which therefore cannot be less than the radius:
    // radius 0.5 and height 2 at a y scale of 0.25 give 0.25, raised to 0.5, which is a ball.
    volume.halfSize.y = std::max(volume.halfSize.y, volume.halfSize.x);
    return volume;
}

}  // namespace Cordial
