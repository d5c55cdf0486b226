/*
 * Wraps a Bullet world whose bodies are built from parts, each on a layer of its own. A body with
 * mass is moved by the solver; one without is kinematic and moves only through Place, which leaves
 * behind the gap that the next Step turns into a push. Kinematic bodies sleep between moves, so
 * whatever adds, moves or removes a body has to wake its sleeping neighbours itself. Bullet places
 * a body by its center of mass, and the conversion to and from the object's position happens here.
 * A Body refers to its world and must go before the Dynamics does.
 */
#include "engine/physics/Dynamics.h"

#include "engine/physics/Bullet.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btEmptyCollisionAlgorithm.h>

namespace Cordial {

namespace {

constexpr float PlacementTolerance = 0.01f;
constexpr float TurnTolerance = 1e-5f;  ///< In the dot product of two rotations: about half a degree.
constexpr double SleepSpeed = 0.1;
constexpr double WakeMargin = 0.1;
constexpr double MaxPushDistance = 2;  ///< A longer move within one step is a jump, and gives no speed to what it hits.
constexpr int PooledContacts = 256;    ///< The pools overflow to the heap.

/// Applies the layers to each pair of parts; the library's own filter knows only whole bodies.
class LayerDispatcher : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration* configuration, std::function<bool(int, int)> blocks)
        : btCollisionDispatcher(configuration), blocks(std::move(blocks)) {}

    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* manifold, ebtDispatcherQueryType query) override {
        const btCollisionShape& first = *a->getCollisionShape();
        const btCollisionShape& second = *b->getCollisionShape();
        // A compound passes, as it carries no layer itself: the library comes back here with its
        // parts, pair by pair.
        if (first.isCompound() || second.isCompound() || blocks(first.getUserIndex(), second.getUserIndex())) {
            return btCollisionDispatcher::findAlgorithm(a, b, manifold, query);
        }
        // The caller runs and later frees what it gets, so a pair that does not collide gets an
        // algorithm that does nothing, in the dispatcher's own memory.
        return new (allocateCollisionAlgorithm(sizeof(btEmptyAlgorithm)))
            btEmptyAlgorithm(btCollisionAlgorithmConstructionInfo(this, 0));
    }

private:
    std::function<bool(int, int)> blocks;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return info;
}

Vec3 CenterOfMass(const std::vector<Dynamics::Part>& parts) {
    Vec3 sum{};
    float total = 0;
    for (const auto& [volume, layer] : parts) {
        // Half sizes stand in for mass, whatever the kind of shape: (1, 1, 1) at x = 0 and (1, 1,
        // 2) at x = 3 weigh 1 and 2, which puts the center at x = 2.
        const float weight = volume.halfSize.x * volume.halfSize.y * volume.halfSize.z;
        sum += volume.position * weight;
        total += weight;
    }
    return total > 0 ? sum / total : sum;
}

// Small differences pass, so that rounding does not cost a new body. The dot product loses its
// sign because a quaternion and its negative are the same rotation.
bool AreAlike(const Dynamics::Part& a, const Dynamics::Part& b) {
    return a.layer == b.layer && a.volume.kind == b.volume.kind &&
           glm::distance(a.volume.halfSize, b.volume.halfSize) < PlacementTolerance &&
           glm::distance(a.volume.position, b.volume.position) < PlacementTolerance &&
           std::abs(glm::dot(a.volume.rotation, b.volume.rotation)) > 1 - TurnTolerance;
}

// The cast gives null for anything but a rigid body. Callers need no check, since Body's
// constructor adds nothing else.
btRigidBody* BodyAt(const btDiscreteDynamicsWorld& world, int index) {
    return btRigidBody::upcast(world.getCollisionObjectArray()[index]);
}

}  // namespace

struct Dynamics::World {
    explicit World(std::function<bool(int, int)> blocks) : dispatcher(&configuration, std::move(blocks)) {}

    btDefaultCollisionConfiguration configuration{SmallPools()};
    LayerDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bodies{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics(std::function<bool(int, int)> blocks) : world(std::make_unique<World>(std::move(blocks))) {
    // A step then refreshes the bounds of active bodies only, so Place has to update them itself.
    world->bodies.setForceUpdateAllAabbs(false);
    // Overlaps are undone without adding speed, so that a body put down inside another is not thrown out.
    world->bodies.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

Dynamics::~Dynamics() = default;

void Dynamics::Step(float seconds) {
    btDiscreteDynamicsWorld& bodies = world->bodies;
    bool isAnyAwake = false;
    for (int i = 0; i < bodies.getNumCollisionObjects(); ++i) {
        const btRigidBody* body = BodyAt(bodies, i);
        isAnyAwake |= body->isActive() && !body->isKinematicObject();
    }
    if (isAnyAwake) {
        // With zero substeps the library takes a single step of exactly this length, instead of
        // dividing the time into fixed ones.
        bodies.stepSimulation(seconds, 0);
    }
    // The library derives a kinematic body's speed from the way between its interpolation
    // transform and its placement. Closing that gap here, even when no step ran, keeps an old move
    // from pushing something later.
    for (int i = 0; i < bodies.getNumCollisionObjects(); ++i) {
        if (btRigidBody* body = BodyAt(bodies, i); body->isKinematicObject()) {
            body->setInterpolationWorldTransform(body->getWorldTransform());
            body->setLinearVelocity({0, 0, 0});
            body->setAngularVelocity({0, 0, 0});
            body->forceActivationState(ISLAND_SLEEPING);
        }
    }
}

struct Dynamics::Body::State {
    btDiscreteDynamicsWorld& world;
    std::vector<Part> parts;
    Matter matter;
    btVector3 centerOfMass = ToBullet(CenterOfMass(parts));
    // The compound and the body hold plain pointers to these shapes, and a deque does not move its
    // elements as it grows.
    std::deque<BulletShape> shapes;
    btCompoundShape compound{false};
    btRigidBody body{0, nullptr, &compound};

    // With the center of mass at (0, 1, 0), an unturned object at (5, 0, 0) gives (5, 1, 0);
    // Position goes the same way back.
    btTransform AtCenterOfMass(Vec3 position, const Quat& rotation) const {
        return ToBullet(position, rotation) * btTransform(btQuaternion::getIdentity(), centerOfMass);
    }
};

Dynamics::Body::Body(Dynamics& dynamics, std::vector<Part> parts, const Matter& matter, Vec3 position,
                     const Quat& rotation)
    : state(new State{dynamics.world->bodies, std::move(parts), matter}) {
    for (const auto& [volume, layer] : state->parts) {
        btConvexShape* shape = state->shapes.emplace_back(volume).Get();
        shape->setUserIndex(layer);
        btTransform placement = ToBullet(volume.position, volume.rotation);
        placement.getOrigin() -= state->centerOfMass;
        state->compound.addChildShape(placement, shape);
    }
    // Without parts there is no shape to take the inertia from, so the mass serves for each axis.
    btVector3 inertia(matter.mass, matter.mass, matter.mass);
    if (!state->parts.empty()) {
        state->compound.calculateLocalInertia(matter.mass, inertia);
    }
    // A lone part that is not turned within its body is the body's own shape, which the library meets more cheaply.
    if (state->compound.getNumChildShapes() == 1 &&
        state->compound.getChildTransform(0) == btTransform::getIdentity()) {
        state->body.setCollisionShape(state->compound.getChildShape(0));
    }

    btRigidBody& body = state->body;
    body.setMassProps(matter.mass, inertia);
    // Setting a mass of zero marks the body as static, so the flags have to be replaced after
    // that.
    body.setCollisionFlags(matter.mass > 0 ? btCollisionObject::CF_DYNAMIC_OBJECT
                                           : btCollisionObject::CF_KINEMATIC_OBJECT);
    // Otherwise addRigidBody would overwrite the body's own gravity with that of the world.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBullet(matter.gravity));
    body.setLinearFactor(ToBullet(matter.linearFreedom));
    body.setAngularFactor(ToBullet(matter.angularFreedom));
    body.setFriction(matter.friction);
    body.setRestitution(matter.bounciness);
    body.setSleepingThresholds(SleepSpeed, SleepSpeed);
    body.setWorldTransform(state->AtCenterOfMass(position, rotation));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.updateInertiaTensor();
    state->world.addRigidBody(&body);
    if (body.isKinematicObject()) {
        // As after every step: only a move wakes what a kinematic body touches, and the neighbours are woken here.
        body.forceActivationState(ISLAND_SLEEPING);
    }
    WakeNeighbours();
}

Dynamics::Body::~Body() {
    // The search needs the body's bounds in the broadphase, which go with its removal.
    WakeNeighbours();
    state->world.removeRigidBody(&state->body);
}

bool Dynamics::Body::IsMadeOf(const std::vector<Part>& parts, const Matter& matter) const {
    return matter == state->matter && std::ranges::equal(parts, state->parts, AreAlike);
}

void Dynamics::Body::Place(Vec3 position, const Quat& rotation) {
    btRigidBody& body = state->body;
    const btTransform placement = state->AtCenterOfMass(position, rotation);
    if (placement == body.getWorldTransform()) {
        return;
    }
    // This call uses the bounds that the body leaves, for what rested on it; the one at the end
    // uses the new bounds, for what it now meets.
    WakeNeighbours();
    // A kinematic body that moves a short way keeps its old interpolation transform, from which
    // the next step takes its speed: 0.5 units in 0.02 seconds push at 25 units per second. A jump
    // moves both transforms, which leaves no speed.
    if (!body.isKinematicObject() ||
        placement.getOrigin().distance(body.getWorldTransform().getOrigin()) > MaxPushDistance) {
        body.setInterpolationWorldTransform(placement);
    }
    body.setWorldTransform(placement);
    body.updateInertiaTensor();
    SetSleeping(false);
    state->world.updateSingleAabb(&body);
    WakeNeighbours();
}

Vec3 Dynamics::Body::Position() const {
    return FromBullet(state->body.getWorldTransform() * -state->centerOfMass);
}

Quat Dynamics::Body::Rotation() const {
    return FromBullet(state->body.getOrientation());
}

void Dynamics::Body::SetVelocities(Vec3 linear, Vec3 angular) {
    // The library applies its factors to impulses, not to velocities set directly, so a locked
    // axis is cleared here: freedom (1, 0, 1) turns (2, 3, 4) into (2, 0, 4).
    state->body.setLinearVelocity(ToBullet(linear * state->matter.linearFreedom));
    state->body.setAngularVelocity(ToBullet(angular * state->matter.angularFreedom));
}

void Dynamics::Body::AddAngularImpulse(Vec3 impulse) {
    state->body.applyTorqueImpulse(ToBullet(impulse));
}

Vec3 Dynamics::Body::Velocity() const {
    return FromBullet(state->body.getLinearVelocity());
}

Vec3 Dynamics::Body::AngularVelocity() const {
    return FromBullet(state->body.getAngularVelocity());
}

void Dynamics::Body::SetSleeping(bool isSleeping) {
    // Forced, because activate() would pass over kinematic bodies, and Place has to wake those
    // too.
    state->body.forceActivationState(isSleeping ? ISLAND_SLEEPING : ACTIVE_TAG);
    state->body.setDeactivationTime(0);
}

bool Dynamics::Body::IsSleeping() const {
    return !state->body.isActive();
}

// A sleeper would otherwise hang in the air when its support goes, or ignore what moves into it.
void Dynamics::Body::WakeNeighbours() {
    const btBroadphaseProxy& own = *state->body.getBroadphaseHandle();
    const btVector3 margin(WakeMargin, WakeMargin, WakeMargin);
    for (int i = 0; i < state->world.getNumCollisionObjects(); ++i) {
        btRigidBody* other = BodyAt(state->world, i);
        const btBroadphaseProxy& near = *other->getBroadphaseHandle();
        if (!other->isActive() &&
            TestAabbAgainstAabb2(own.m_aabbMin - margin, own.m_aabbMax + margin, near.m_aabbMin, near.m_aabbMax)) {
            // This has no effect on kinematic bodies, so resting obstacles stay asleep, as does
            // this body if it is one.
            other->activate();
        }
    }
}

}  // namespace Cordial
