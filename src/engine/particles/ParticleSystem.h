#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Cordial {

/// Where particles appear, and which way they leave. Up is the object's y.
enum class EmitterShape {
    Sphere,
    Dome,
    Cone,    ///< From a level disc, within `angle` of up.
    Ring,    ///< From a level circle, outward and `angle` above the level.
    Box,     ///< From anywhere inside, up.
    Circle,  ///< Outward in x and y, as on a screen.
    Fan,     ///< In x and y, within `angle` of up.
};

enum class ParticleFacing {
    Camera,
    Ground,
    Motion,  ///< Faces the camera with its top the way it flies.
    Tumble,  ///< Turns over and over, like a scrap of paper.
};

/// Emits small sprites, moves them in game time and draws them in one batch. It costs nothing while it has none.
/// Pairs of numbers are the ends of a range from which each particle draws its own value.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) override;

    // These three reach the systems below it too.
    /// Starts a run: the burst, and then the steady rate.
    void Play();
    /// Ends the run; the particles live out their lives.
    void Stop();
    void Clear();

    /// Adds particles at once, whether or not it is playing.
    void Emit(int count);
    bool IsEmitting() const { return isEmitting; }
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Four corners for each particle, in world space, for a viewer whose right and up are given.
    void AppendQuads(std::vector<FlatVertex>& vertices, Vec3 right, Vec3 up) const;
    FlatStyle Style() const;
    Bounds ParticleBounds() const;

    /// One tick. False when there is no need for another.
    bool Step();

    float duration = 1;                  ///< Of one run, in seconds.
    std::vector<Color> startColors{{}};  ///< Each new particle takes one of them.
    AssetRef<Sprite> sprite;             ///< Without one, particles are plain rectangles.
    bool isDrawnInWorld = true;          ///< False while something else draws it.

private:
    struct Particle {
        Vec3 position{};
        Vec3 velocity{};
        Color color;
        float size = 1;
        float scale = 1;  ///< Of the object when it left, for one that lives in world space.
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 1;
    };

    void Begin();
    void Advance(float seconds);
    void EmitOverTime(float seconds);
    Particle NewParticle() const;
    Ray Launch() const;
    Vec3 WorldPosition(const Particle& particle) const;
    /// The longest side that a particle can have, in world units.
    float LargestSize() const;
    float ObjectScale() const { return std::abs(Owner().WorldScale().x); }

    bool playOnAwake = false;
    bool loop = false;
    bool prewarm = false;  ///< A run begins as if it had been going on for a lifetime.
    float rate = 0;        ///< Particles a second.
    int burst = 0;         ///< Particles at the beginning of each run.
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};

    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{1};
    Vec2 startAngle{0};
    Vec2 spin{0};  ///< Degrees a second.
    Vec3 gravity{0};
    float drag = 0;             ///< The speed falls to about a third in 1 / drag seconds.
    bool useWorldSpace = true;  ///< False makes the particles move with the object.

    AnimationCurve sizeOverLife;
    Gradient colorOverLife;
    float aspect = 1;  ///< Width over height.
    ParticleFacing facing = ParticleFacing::Camera;
    bool isAdditive = false;
    bool isOnTop = false;

    std::vector<Particle> particles;
    std::vector<FlatVertex> quads;
    float runTime = 0;
    float heading = 0;  ///< Degrees round the shape at which the last particle left.
    float owed = 0;     ///< The fraction of a particle that the rate has yet to emit.
    bool isEmitting = false;
    bool isBeginning = false;
};

}  // namespace Cordial
