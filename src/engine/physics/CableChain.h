#pragma once

#include "engine/physics/Volume.h"

#include <span>
#include <vector>

namespace Cordial {

/// The particles of a cable between two held ends. It works near its own origin, so that it keeps its precision.
class CableChain {
public:
    /// Where an end is held, and the way in which the cable leaves it.
    struct Hold {
        Vec3 position{};
        Vec3 direction{};

        bool operator==(const Hold&) const = default;
    };

    /// What acts on the chain during a step.
    struct Surroundings {
        Hold first;
        Hold last;
        std::vector<Volume> obstacles;
        Vec3 gravity{};
        float radius = 0;
        float energyLoss = 0;  ///< Share of its speed that a particle loses in a step.

        bool operator==(const Surroundings&) const = default;
    };

    /// Lays the chain between its ends, with its slack in a wave to the side, and lets it come to rest.
    CableChain(float restLength, Surroundings surroundings, float seconds);

    /// False when nothing moved.
    bool Step(Surroundings surroundings, float seconds);

    std::span<const Vec3> Points() const { return points; }
    float RestLength() const { return restLength; }

private:
    float PaidOutLength() const;
    void LayOut();
    void Advance(float seconds);
    void HoldEnds(float spacing);
    void KeepWithinReach(float spacing);
    void KeepSpacing(float spacing, bool backwards);
    void ResistBending();
    void Collide();
    void ClimbOut();
    Extent Span() const;
    float Grip();

    float restLength;
    Surroundings around;
    std::vector<Extent> obstacleBounds;
    std::vector<Vec3> points;
    std::vector<Vec3> previous;
    std::vector<char> isSupported;
    int stillSteps = 0;
    int undisturbedSteps = 0;
};

}  // namespace Cordial
