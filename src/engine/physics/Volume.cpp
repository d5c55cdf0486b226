#include "engine/physics/Volume.h"

#include "engine/physics/Bullet.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Cordial {

namespace {

constexpr float SmallestHalfSize = 1e-4f;  ///< The library cannot measure a shape without thickness.
constexpr double GrazingSlope = 1e-3;      ///< Motion that closes in by less than this share of its length is sliding.
constexpr int MaxCastSteps = 24;

/// Measures between two volumes, with the second at the origin, while the first is moved about.
class Gauge {
public:
    Gauge(const Volume& mover, const Volume& other)
        : moverShape(mover), otherShape(other), origin(ToBullet(other.position)) {
        input.m_transformA = ToBullet(mover.position, mover.rotation);
        input.m_transformB = ToBullet({}, other.rotation);
        start = input.m_transformA.getOrigin() - origin;
    }

    Gap Measure(const btVector3& offset) {
        input.m_transformA.setOrigin(start + offset);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btPointCollector result;
        btGjkPairDetector(moverShape.Get(), otherShape.Get(), &simplex, &depth)
            .getClosestPoints(input, result, nullptr);
        if (!result.m_hasResult) {
            // Only shapes that share their centre leave the solver without a direction.
            return {-SmallestHalfSize, FromBullet(origin), Axis::Up};
        }
        return {static_cast<float>(result.m_distance), FromBullet(result.m_pointInWorld + origin),
                FromBullet(result.m_normalOnBInWorld)};
    }

private:
    BulletShape moverShape;
    BulletShape otherShape;
    btVector3 origin;
    btVector3 start;
    btGjkPairDetector::ClosestPointInput input;
};

/// The point of the volume's core nearest to a point, both in the volume's space. A capsule's core is its axis.
Vec3 NearestInCore(const Volume& volume, Vec3 point) {
    const Vec3 half = volume.halfSize;
    switch (volume.kind) {
    case Volume::Kind::Box: return glm::clamp(point, -half, half);
    case Volume::Kind::Sphere: return {};
    case Volume::Kind::Capsule: return {0, std::clamp(point.y, half.x - half.y, half.y - half.x), 0};
    case Volume::Kind::Cylinder: break;
    }
    const float fromAxis = std::hypot(point.x, point.z);
    const float inward = fromAxis > half.x ? half.x / fromAxis : 1;
    return {point.x * inward, std::clamp(point.y, -half.y, half.y), point.z * inward};
}

/// The way out through the nearest face, for a point inside a box or a cylinder.
Vec3 ThroughNearestFace(const Volume& volume, Vec3 point, float radius) {
    Vec3 depth = volume.halfSize - glm::abs(point) + radius;
    const Vec3 vertical{0, std::copysign(depth.y, point.y), 0};
    if (volume.kind == Volume::Kind::Cylinder) {
        const float sideways = volume.halfSize.x - std::hypot(point.x, point.z) + radius;
        return depth.y <= sideways ? vertical : Normalized(Vec3(point.x, 0, point.z)) * sideways;
    }
    if (depth.y <= std::min(depth.x, depth.z)) {
        return vertical;
    }
    return depth.x < depth.z ? Vec3(std::copysign(depth.x, point.x), 0, 0)
                             : Vec3(0, 0, std::copysign(depth.z, point.z));
}

/// Where a segment that starts outside a volume goes into it, in the volume's space.
struct Entry {
    float fraction = 0;
    Vec3 normal{};
};

/// Where a segment passes between the planes that bound a box on each axis, as shares of the segment, and the axis
/// through whose face it enters (none when it starts inside). Nothing when it misses the box.
struct Passage {
    float enters = 0;
    float leaves = 1;
    int face = -1;
};

std::optional<Passage> ThroughSlabs(Vec3 low, Vec3 high, Vec3 start, Vec3 path) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        if (path[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) {
                return {};
            }
            continue;
        }
        const float toLow = (low[axis] - start[axis]) / path[axis];
        const float toHigh = (high[axis] - start[axis]) / path[axis];
        if (const float enters = std::min(toLow, toHigh); enters > passage.enters) {
            passage.enters = enters;
            passage.face = axis;
        }
        passage.leaves = std::min(passage.leaves, std::max(toLow, toHigh));
        if (passage.enters > passage.leaves) {
            return {};
        }
    }
    return passage;
}

std::optional<Entry> IntoBox(Vec3 half, Vec3 from, Vec3 along) {
    const auto passage = ThroughSlabs(-half, half, from, along);
    if (!passage || passage->face < 0) {
        return {};
    }
    Entry entry{passage->enters};
    entry.normal[passage->face] = along[passage->face] > 0 ? -1.0f : 1.0f;
    return entry;
}

std::optional<Entry> IntoBall(float radius, Vec3 from, Vec3 along) {
    const float squared = glm::dot(along, along);
    const float toward = -glm::dot(from, along);
    const float discriminant = toward * toward - squared * (glm::dot(from, from) - radius * radius);
    if (squared == 0 || discriminant < 0) {
        return {};
    }
    const float fraction = (toward - std::sqrt(discriminant)) / squared;
    if (fraction < 0 || fraction > 1) {
        return {};
    }
    return Entry{fraction, (from + along * fraction) / radius};
}

}  // namespace

BulletShape::BulletShape(const Volume& volume) {
    const btVector3 half = ToBullet(glm::max(volume.halfSize, SmallestHalfSize));
    switch (volume.kind) {
    case Volume::Kind::Box: shape = &storage.emplace<btBoxShape>(half); break;
    case Volume::Kind::Sphere: shape = &storage.emplace<btSphereShape>(half.x()); break;
    case Volume::Kind::Capsule: shape = &storage.emplace<btCapsuleShape>(half.x(), 2 * (half.y() - half.x())); break;
    case Volume::Kind::Cylinder: shape = &storage.emplace<btCylinderShape>(half); break;
    }
}

bool Extent::Meets(Vec3 start, Vec3 path) const {
    return ThroughSlabs(min, max, start, path).has_value();
}

Extent Volume::Bounds() const {
    Vec3 reach = halfSize;
    if (kind != Kind::Sphere) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    }
    return {position - reach, position + reach};
}

Gap Volume::GapTo(const Volume& other) const {
    return Gauge(*this, other).Measure({0, 0, 0});
}

// Conservative advancement: between convex shapes it is always safe to move up to the plane that separates them.
std::optional<Impact> Volume::Cast(Vec3 motion, const Volume& other) const {
    if (!Bounds().Swept(motion).Overlaps(other.Bounds())) {
        return {};
    }
    Gauge gauge(*this, other);
    const btVector3 path = ToBullet(motion);
    double fraction = 0;
    for (int step = 0; step < MaxCastSteps && fraction <= 1; ++step) {
        const Gap gap = gauge.Measure(path * fraction);
        const double closing = -path.dot(ToBullet(gap.normal));
        if (closing <= path.length() * GrazingSlope) {
            break;
        }
        if (gap.distance <= CastTolerance) {
            return Impact{static_cast<float>(fraction), gap};
        }
        fraction += (gap.distance - CastTolerance / 2) / closing;
    }
    return {};
}

std::optional<Impact> Volume::Ray(Vec3 start, Vec3 path) const {
    const Vec3 from = glm::conjugate(rotation) * (start - position);
    const Vec3 along = glm::conjugate(rotation) * path;
    const bool isOutsideBox = kind == Kind::Box && glm::any(glm::greaterThan(glm::abs(from), halfSize));
    const bool isOutsideBall = kind == Kind::Sphere && glm::dot(from, from) > halfSize.x * halfSize.x;
    if (!isOutsideBox && !isOutsideBall) {
        return Sphere(start, 0).Cast(path, *this);
    }
    const auto entry = isOutsideBox ? IntoBox(halfSize, from, along) : IntoBall(halfSize.x, from, along);
    if (!entry || -glm::dot(along, entry->normal) <= glm::length(along) * GrazingSlope) {
        return {};
    }
    const Vec3 point = position + rotation * (from + along * entry->fraction);
    return Impact{entry->fraction, {0, point, rotation * entry->normal}};
}

std::optional<Vec3> Volume::PushOut(Vec3 center, float radius) const {
    const bool isRound = kind == Kind::Sphere || kind == Kind::Capsule;
    const float reach = radius + (isRound ? halfSize.x : 0);
    const Vec3 point = glm::conjugate(rotation) * (center - position);
    const Vec3 away = point - NearestInCore(*this, point);
    const float squared = glm::dot(away, away);
    if (squared >= reach * reach) {
        return {};
    }
    if (squared > 0) {
        return rotation * (away * (reach / std::sqrt(squared) - 1));
    }
    return isRound ? Axis::Up * reach : rotation * ThroughNearestFace(*this, point, radius);
}

}  // namespace Cordial
