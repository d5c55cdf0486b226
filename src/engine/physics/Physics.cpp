/*
 * Answers ray, ball and overlap questions by walking the world's list of colliders, with no state
 * of its own. The casts end in Cast, where a ray is a ball of radius 0, and the overlap questions
 * in Overlapping. Both drop colliders by layer and bounds before they measure shapes.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"

namespace Cordial::Physics {

namespace {

enum class StartInside { Misses, Hits };

// Without this floor, PushOut with radius 0 would never find a box, since its test squared >= 0
// holds even for a point in the middle.
constexpr float SmallestRadius = 1e-4f;  ///< A ray starts inside a volume that holds its origin or just touches it.

bool Overlap(const Volume& a, const Volume& b) {
    // Volumes that just touch have a gap of 0 and do not count. The bounds come first to spare
    // distant pairs the costly measuring.
    return a.Bounds().Overlaps(b.Bounds()) && a.GapTo(b).distance < 0;
}

/// The same for a ball, without measuring how deep it lies, which is what costs when it does.
bool BallOverlaps(Vec3 center, float radius, const Volume& volume) {
    return volume.PushOut(center, std::max(radius, SmallestRadius)).has_value();
}

std::vector<CastHit> Cast(const Ray& ray, float radius, float distance, LayerMask layers, StartInside startInside) {
    const Volume ball = Volume::Sphere(ray.origin, radius);
    const Vec3 direction = Normalized(ray.direction);
    std::vector<CastHit> hits;
    for (Collider* collider : Runtime::Get<PhysicsWorld>().Colliders()) {
        if (!layers.Contains(collider->Owner().Layer())) {
            continue;
        }
        const Volume volume = collider->WorldVolume();
        const auto reach = static_cast<float>(radius + Volume::CastTolerance);
        // The bounds grow by the radius so that the path of the ball's centre can stand for the
        // ball, and by the tolerance because Volume::Cast reports a hit that far before contact.
        if (!volume.Bounds().Grown(reach).Meets(ray.origin, direction * distance)) {
            continue;
        }
        if (BallOverlaps(ray.origin, radius, volume)) {
            // With Misses, a collider around the start is dropped here and is not swept against
            // either.
            if (startInside == StartInside::Hits) {
                hits.push_back({collider, &collider->Whole(), ray.origin, -direction, 0});
            }
        } else if (const auto impact = radius > 0 ? ball.Cast(direction * distance, volume)
                                                  : volume.Ray(ray.origin, direction * distance)) {
            const Gap& gap = impact->gap;
            // The direction has length 1, so a fraction of 0.25 over a distance of 8 is a hit at
            // 2.
            hits.push_back({collider, &collider->Whole(), gap.point, gap.normal, impact->fraction * distance});
        }
    }
    // The serial settles equal distances, because the sort alone promises no order among them.
    std::ranges::sort(hits, {}, [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->Serial()); });
    return hits;
}

std::vector<Collider*> Overlapping(const Volume& volume, LayerMask layers) {
    std::vector<Collider*> found;
    for (Collider* collider : Runtime::Get<PhysicsWorld>().Colliders()) {
        if (layers.Contains(collider->Owner().Layer()) && Overlap(volume, collider->WorldVolume())) {
            found.push_back(collider);
        }
    }
    return found;
}

}  // namespace

std::optional<CastHit> Raycast(const Ray& ray, float distance, LayerMask layers) {
    return SphereCast(ray, 0, distance, layers);
}

std::optional<CastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers) {
    const std::vector<CastHit> hits = Cast(ray, radius, distance, layers, StartInside::Misses);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> RaycastAll(const Ray& ray, float distance, LayerMask layers) {
    return SphereCastAll(ray, 0, distance, layers);
}

std::vector<CastHit> SphereCastAll(const Ray& ray, float radius, float distance, LayerMask layers) {
    return Cast(ray, radius, distance, layers, StartInside::Hits);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlapping(Volume::Sphere(center, radius), layers);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, const Quat& rotation, LayerMask layers) {
    return Overlapping({Volume::Kind::Box, halfSize, center, rotation}, layers);
}

}  // namespace Cordial::Physics
