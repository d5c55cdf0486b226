/*
 * Spawns, moves and draws small sprites. Begin and Emit add the system to a stepper; each Step
 * starts a pending run, then moves the living particles, drops the expired ones and emits new ones
 * by rate. Launch picks a place and a direction in object space, and NewParticle takes them to
 * world space if the particles are to live there. Everything that later reads a position or
 * velocity must follow that same choice. Drawing goes through Submit, or through AppendQuads when
 * something else paints the system.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Stepper.h"

namespace Cordial {
namespace {

using ParticleStepper = Stepper<ParticleSystem, Phase::Particles>;

struct ParticleRandom : Random {
    // A stream of its own, so that effects do not disturb the numbers that game rules draw.
    ParticleRandom() : Random("particles") {}

    float Within(Vec2 range) { return Lerp(range.x, range.y, Value()); }
};

constexpr float FullTurn = 360;
/// Degrees. Stepping by it spreads any number of particles evenly round, where chance would leave clumps and gaps.
constexpr float GoldenAngle = 137.508f;
// Seconds. A longest lifetime of 2 is made up in 40 steps.
constexpr float PrewarmStep = 0.05f;
/// How many times a tumbling particle turns over while it turns round once.
constexpr float FlipsPerTurn = 2.3f;

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("duration", duration).Add("playOnAwake", playOnAwake).Add("loop", loop).Add("prewarm", prewarm);
    fields.Add("rate", rate).Add("burst", burst).Add("maxParticles", maxParticles);
    fields.Add("shape", shape).Add("radius", radius).Add("angle", angle).Add("box", box);
    fields.Add("lifetime", lifetime).Add("speed", speed).Add("size", size).Add("startAngle", startAngle);
    fields.Add("spin", spin).Add("gravity", gravity).Add("drag", drag).Add("useWorldSpace", useWorldSpace);
    fields.Add("startColors", startColors).Add("colorOverLife", colorOverLife).Add("sizeOverLife", sizeOverLife);
    fields.Add("sprite", sprite).Add("aspect", aspect).Add("facing", facing);
    fields.Add("isAdditive", isAdditive).Add("isOnTop", isOnTop);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Particles go at once here, unlike in Stop, so nothing old shows when the system is enabled
    // again.
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->particles.clear();
    }
}

void ParticleSystem::Begin() {
    // A loop that is already running is left alone, while a single run starts over. Particles from
    // before live on either way.
    if (!IsActiveAndEnabled() || (isEmitting && loop)) {
        return;
    }
    // The run itself begins in the particle phase, by when whoever made the object has put it in its place.
    isEmitting = isBeginning = true;
    ParticleStepper::Add(*this);
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // With 290 of 300 alive, Emit(50) adds 10. The room or the count may also be zero or negative,
    // and then nothing is added.
    for (int left = std::min(count, maxParticles - ParticleCount()); left > 0; --left) {
        // Launch reads the heading, so it has to move on before each particle: from 0 it goes to
        // about 137.5, 275 and 52.5.
        heading = Repeat(heading + GoldenAngle, FullTurn);
        particles.push_back(NewParticle());
    }
    ParticleStepper::Add(*this);
}

Ray ParticleSystem::Launch() const {
    auto& random = Runtime::Get<ParticleRandom>();
    // An even spread of heights covers a sphere evenly; the heading supplies the turn round it.
    const float height = random.Range(shape == EmitterShape::Dome ? 0.0f : -1.0f, 1.0f);
    Vec3 direction = Euler(0, heading, 0) * Vec3(0, height, std::sqrt(1 - height * height));
    switch (shape) {
    case EmitterShape::Sphere: break;
    case EmitterShape::Dome: direction.y = std::abs(direction.y); break;
    case EmitterShape::Cone: {
        // The root spreads particles evenly over the disc, whose area grows with the square of the
        // radius. The same number sets the lean, so they leave straight up at the centre and at
        // the full angle on the rim.
        const float outward = std::sqrt(random.Value());
        return {Euler(0, heading, 0) * Axis::Forward * (radius * outward),
                Euler(angle * outward, heading, 0) * Axis::Up};
    }
    case EmitterShape::Ring:
        // A positive turn about x tips forward downward, so the angle is negated to raise it.
        return {Euler(0, heading, 0) * Axis::Forward * radius, Euler(-angle, heading, 0) * Axis::Forward};
    case EmitterShape::Box: return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * box, Axis::Up};
    case EmitterShape::Circle: direction = Euler(0, 0, heading) * Axis::Up; break;
    case EmitterShape::Fan: direction = Euler(0, 0, random.Range(-angle, angle)) * Axis::Up; break;
    }
    // For the shapes that break out of the switch, particles start on the surface, or at the
    // centre when the radius is 0, and fly straight outward.
    return {direction * radius, direction};
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    auto& random = Runtime::Get<ParticleRandom>();
    const Ray launch = Launch();
    const int colorCount = static_cast<int>(startColors.size());
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * random.Within(speed),
                      .color = colorCount > 0 ? startColors[random.Range(0, colorCount)] : Colors::White,
                      .size = random.Within(size),
                      .angle = random.Within(startAngle),
                      .spin = random.Within(spin),
                      .lifetime = random.Within(lifetime)};
    // The object may move or change size afterwards, so the particle takes along its place, its
    // direction and the scale of this moment. Otherwise its scale stays 1 and the object's is
    // applied when it is drawn.
    if (useWorldSpace) {
        particle.scale = ObjectScale();
        particle.position = Owner().ToWorld(particle.position);
        particle.velocity = Owner().Rotation() * particle.velocity * particle.scale;
    }
    return particle;
}

bool ParticleSystem::Step() {
    // The flag is cleared even if Stop came before this step; the run is then dropped without its
    // burst.
    if (std::exchange(isBeginning, false) && isEmitting) {
        runTime = owed = 0;
        Emit(burst);
        // Covers the longest lifetime, so that particles of every age are there at the first
        // sight. The burst comes first and ages along with the rest. A short run that does not
        // loop can end within these steps.
        for (int steps = prewarm ? Saturate<int>(lifetime.y / PrewarmStep) : 0; steps > 0; --steps) {
            Advance(PrewarmStep);
        }
    }
    Advance(Time::Delta());
    return IsPlaying();
}

void ParticleSystem::Advance(float seconds) {
    // Decay by a power does not depend on the size of the step: two steps of 0.05 keep as much
    // speed as one of 0.1.
    const float kept = std::exp(-drag * seconds);
    // Gravity is given in world directions, so for particles that live in object space it is
    // turned back by the object's rotation.
    const Vec3 pull = (useWorldSpace ? gravity : glm::conjugate(Owner().Rotation()) * gravity) * seconds;
    for (Particle& particle : particles) {
        // The launch speed was scaled with the object, so gravity is too; a system at half size
        // then flies the same arc at half size.
        particle.velocity = particle.velocity * kept + pull * particle.scale;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Done before emitting, so that the dead make room under maxParticles in the same step, and
    // new particles are first moved in the next one.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting) {
        EmitOverTime(seconds);
    }
}

void ParticleSystem::EmitOverTime(float seconds) {
    owed += rate * seconds;
    Emit(Saturate<int>(owed));
    // At a rate of 10 and steps of 0.25 seconds, 2.5 emits 2 and keeps 0.5, and the next step
    // emits 3. The whole part goes even when maxParticles held particles back, so no backlog
    // builds up.
    owed -= std::floor(owed);
    runTime += seconds;
    if (runTime >= duration) {
        runTime = 0;
        isEmitting = loop;
        // Step gives only the first burst; each further round of a loop gets its burst here.
        Emit(loop ? burst : 0);
    }
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return useWorldSpace ? particle.position : Owner().ToWorld(particle.position);
}

float ParticleSystem::LargestSize() const {
    // Without a curve the size stays as it is. With one, its highest key stands for the peak.
    float growth = sizeOverLife.IsEmpty() ? 1 : 0;
    for (const AnimationCurve::Key& key : sizeOverLife.keys) {
        growth = std::max(growth, key.value);
    }
    return std::max(size.x, size.y) * std::max(aspect, 1.0f) * growth * ObjectScale();
}

Bounds ParticleSystem::WorldBounds() const {
    return isDrawnInWorld ? ParticleBounds() : Bounds();
}

Bounds ParticleSystem::ParticleBounds() const {
    Bounds bounds;
    if (!particles.empty()) {
        const float reach = LargestSize();
        for (const Particle& particle : particles) {
            // A corner is at most about 0.71 of the longest side from the centre, so a whole side
            // covers any turn.
            bounds.Add(WorldPosition(particle), reach);
        }
    }
    return bounds;
}

void ParticleSystem::AppendQuads(std::vector<FlatVertex>& vertices, Vec3 right, Vec3 up) const {
    if (facing == ParticleFacing::Ground) {
        right = Axis::Right;
        up = Axis::Forward;
    }
    const Color tint = ShownColor();
    // Only one of the two scales differs from 1: the one kept at launch for world space, or the
    // object's present one.
    const float sharedScale = useWorldSpace ? 1 : ObjectScale();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float growth = sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(life);
        Vec2 half = Vec2(aspect, 1) * (particle.size * particle.scale * sharedScale * growth / 2);
        float radians = glm::radians(particle.angle);
        if (facing == ParticleFacing::Motion) {
            const Vec3 course = useWorldSpace ? particle.velocity : Owner().Rotation() * particle.velocity;
            // The angle that turns up onto the course as the viewer sees it. Flying to the right
            // gives -90 degrees, which points the top to the right. The particle's own angle is
            // not used.
            radians = std::atan2(-glm::dot(course, right), glm::dot(course, up));
        } else if (facing == ParticleFacing::Tumble) {
            // The height shrinks to nothing and then turns negative, which shows the quad upside
            // down. It is first edge on at an angle of about 39 degrees.
            half.y *= std::cos(radians * FlipsPerTurn);
        }
        // Both stay in the plane of right and up and at right angles to each other, so the quad
        // turns without skewing.
        const Vec3 across = (right * std::cos(radians) + up * std::sin(radians)) * half.x;
        const Vec3 along = (up * std::cos(radians) - right * std::sin(radians)) * half.y;
        const Vec3 center = WorldPosition(particle);
        const Color shown = particle.color * colorOverLife.Evaluate(life) * tint;
        // ParticleGraphic counts on four vertices for each particle and on this order.
        vertices.insert(vertices.end(), {{center - across + along, {0, 0}, shown},
                                         {center + across + along, {1, 0}, shown},
                                         {center + across - along, {1, 1}, shown},
                                         {center - across - along, {0, 1}, shown}});
    }
}

void ParticleSystem::Submit(RenderQueue& queue) {
    if (!isDrawnInWorld) {
        return;
    }
    // Clearing keeps the memory, so later frames can refill the list without allocating.
    quads.clear();
    AppendQuads(quads, queue.Viewer().Right(), queue.Viewer().Up());
    queue.AddQuads(quads, Style());
}

FlatStyle ParticleSystem::Style() const {
    return {sprite ? &sprite->SurfaceTexture(false) : nullptr, isAdditive, isOnTop};
}

}  // namespace Cordial
