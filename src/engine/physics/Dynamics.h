#pragma once

#include "engine/physics/Volume.h"

#include <functional>
#include <memory>
#include <vector>

namespace Cordial {

/// The solver that makes solid things fall and push each other. It knows nothing of the scene and reports no contacts.
class Dynamics {
public:
    /// One convex piece of a body, placed relative to it.
    struct Part {
        Volume volume;
        int layer = 0;
    };

    /// How a body answers to forces.
    struct Matter {
        float mass = 0;  ///< Zero for a body that moves only by Place, and that nothing can push.
        Vec3 gravity{};
        Vec3 linearFreedom{1};  ///< 0 for a world axis along which it may not move.
        Vec3 angularFreedom{1};
        float friction = 1;    ///< Multiplied by that of the other body,
        float bounciness = 1;  ///< as is this.

        bool operator==(const Matter&) const = default;
    };

    /// A body of the solver, which must outlive it.
    class Body {
    public:
        Body(Dynamics& dynamics, std::vector<Part> parts, const Matter& matter, Vec3 position, const Quat& rotation);
        ~Body();

        /// False when the body has to be made anew. Rounding errors in the parts' placement do not count.
        bool IsMadeOf(const std::vector<Part>& parts, const Matter& matter) const;

        /// A body without mass pushes what is in its way, at the speed of this move.
        void Place(Vec3 position, const Quat& rotation);
        Vec3 Position() const;
        Quat Rotation() const;

        void SetVelocities(Vec3 linear, Vec3 angular);
        void AddAngularImpulse(Vec3 impulse);
        Vec3 Velocity() const;
        Vec3 AngularVelocity() const;

        void SetSleeping(bool isSleeping);
        bool IsSleeping() const;

    private:
        struct State;

        void WakeNeighbours();

        std::unique_ptr<State> state;
    };

    /// `blocks` tells whether parts on two layers are solid to each other.
    explicit Dynamics(std::function<bool(int, int)> blocks);
    ~Dynamics();

    void Step(float seconds);

private:
    struct World;
    std::unique_ptr<World> world;
};

}  // namespace Cordial
