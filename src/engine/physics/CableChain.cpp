#include "engine/physics/CableChain.h"

namespace Cordial {

namespace {

constexpr float ParticlesPerUnit = 1.2f;
constexpr int SpareParticles = 14;  ///< Keep a short cable smooth when it is pulled far past its length.
constexpr int MaxParticles = 56;
constexpr size_t HeldParticles = 2;  ///< At each end: the second one gives the cable its direction.
constexpr int Iterations = 8;
constexpr float BendStiffness = 0.22f;

// A stretched cable pays out more than the way between its ends, so that it still sags to the floor.
constexpr float SlackShare = 1.06f;
constexpr float SlackLength = 2;

constexpr float CutDepth = 0.01f;  ///< A link whose middle is this near an obstacle is cutting through it.
constexpr float ClimbStep = 0.6f;

constexpr float SlidingLoss = 0.35f;     ///< Share of its speed that a supported particle loses in a step.
constexpr float GripDistance = 0.004f;   ///< A supported particle that would move less in a step stays put.
constexpr float StillDistance = 0.002f;  ///< The chain sleeps once no particle moves further in a step.
constexpr int StepsToSleep = 10;
constexpr int CalmingSteps = 90;  ///< Left alone, the chain loses all motion over this many steps, and cannot tremble.

}  // namespace

CableChain::CableChain(float restLength, Surroundings surroundings, float seconds)
    : restLength(restLength), around(surroundings) {
    LayOut();
    while (Step(surroundings, seconds)) {
    }
}

float CableChain::PaidOutLength() const {
    return std::max(restLength, glm::distance(around.first.position, around.last.position) * SlackShare + SlackLength);
}

void CableChain::LayOut() {
    const int count = std::min(SpareParticles + static_cast<int>(restLength * ParticlesPerUnit), MaxParticles);
    const Vec3 chord = around.last.position - around.first.position;
    const float distance = glm::length(chord);
    const Vec3 across = Normalized(glm::cross(Axis::Up, chord));
    const Vec3 side = across == Vec3() ? Axis::Right : across;

    // One sine wave whose four flanks use up the slack. It starts on the side to which the first end points.
    const float swing = std::sqrt(std::pow(PaidOutLength(), 2.0f) - distance * distance) / 4.4f;
    const float sign = glm::dot(side, around.first.direction) < 0 ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back(around.first.position + chord * t + side * (sign * swing * std::sin(2 * Pi * t)) +
                         Axis::Up * (around.radius * std::sin(Pi * t)));
    }
    previous = points;
    isSupported.resize(points.size());
}

bool CableChain::Step(Surroundings surroundings, float seconds) {
    if (surroundings != around) {
        around = std::move(surroundings);
        stillSteps = 0;
        undisturbedSteps = 0;
    }
    if (stillSteps >= StepsToSleep) {
        return false;
    }
    obstacleBounds.clear();
    for (const Volume& obstacle : around.obstacles) {
        obstacleBounds.push_back(obstacle.Bounds().Grown(around.radius));
    }

    const float spacing = PaidOutLength() / static_cast<float>(points.size() - 1);
    Advance(seconds);
    HoldEnds(spacing);
    KeepWithinReach(spacing);
    for (int i = 0; i < Iterations; ++i) {
        ResistBending();
        KeepSpacing(spacing, i % 2 == 0);
        Collide();
    }
    ClimbOut();
    stillSteps = Grip() < StillDistance ? stillSteps + 1 : 0;
    ++undisturbedSteps;
    return true;
}

void CableChain::Advance(float seconds) {
    const Vec3 fall = around.gravity * (seconds * seconds);
    for (size_t i = 0; i < points.size(); ++i) {
        const float kept = (1 - around.energyLoss) * (isSupported[i] ? 1 - SlidingLoss : 1);
        const Vec3 motion = (points[i] - previous[i]) * kept + fall;
        previous[i] = points[i];
        points[i] += motion;
        isSupported[i] = false;
    }
}

void CableChain::HoldEnds(float spacing) {
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < HeldParticles; ++i) {
        const float out = spacing * static_cast<float>(i);
        points[i] = around.first.position + around.first.direction * out;
        points[last - i] = around.last.position + around.last.direction * out;
    }
}

// Neighbour by neighbour, a tug would take many steps to travel down the cable.
void CableChain::KeepWithinReach(float spacing) {
    const auto tether = [](Vec3& point, Vec3 end, float reach) {
        const float distance = glm::distance(point, end);
        if (distance > reach) {
            point = end + (point - end) * (reach / distance);
        }
    };
    const size_t last = points.size() - 1;
    for (size_t i = HeldParticles; i <= last - HeldParticles; ++i) {
        tether(points[i], points[last], spacing * static_cast<float>(last - i));
        tether(points[i], points[0], spacing * static_cast<float>(i));
    }
}

void CableChain::KeepSpacing(float spacing, bool backwards) {
    const size_t firstLink = HeldParticles - 1;
    const size_t lastLink = points.size() - 1 - HeldParticles;
    for (size_t n = firstLink; n <= lastLink; ++n) {
        const size_t i = backwards ? lastLink + firstLink - n : n;
        const Vec3 link = points[i + 1] - points[i];
        const float length = glm::length(link);
        if (length == 0) {
            continue;
        }
        const Vec3 excess = link * (1 - spacing / length);
        const float share = i == firstLink ? 0 : i == lastLink ? 1 : 0.5f;
        points[i] += excess * share;
        points[i + 1] -= excess * (1 - share);
    }
}

void CableChain::ResistBending() {
    const size_t last = points.size() - 1;
    const auto move = [&](size_t i, Vec3 by) {
        if (i >= HeldParticles && i <= last - HeldParticles) {
            points[i] += by;
        }
    };
    for (size_t i = 1; i < last; ++i) {
        const Vec3 straighten = ((points[i - 1] + points[i + 1]) * 0.5f - points[i]) * BendStiffness;
        move(i - 1, straighten * -0.5f);
        move(i, straighten);
        move(i + 1, straighten * -0.5f);
    }
}

void CableChain::Collide() {
    Extent reach = Span();
    for (size_t o = 0; o < obstacleBounds.size(); ++o) {
        if (!obstacleBounds[o].Overlaps(reach)) {
            continue;
        }
        for (size_t i = HeldParticles; i < points.size() - HeldParticles; ++i) {
            if (!obstacleBounds[o].Overlaps({points[i], points[i]})) {
                continue;
            }
            if (const auto push = around.obstacles[o].PushOut(points[i], around.radius)) {
                points[i] += *push;
                isSupported[i] = true;
                reach = reach.Including(points[i]);
            }
        }
    }
}

// A link that has been pulled through an obstacle would stay there, with a particle on either side.
void CableChain::ClimbOut() {
    Extent reach = Span();
    for (size_t o = 0; o < obstacleBounds.size(); ++o) {
        if (!obstacleBounds[o].Overlaps(reach)) {
            continue;
        }
        for (size_t i = HeldParticles; i + 1 < points.size() - HeldParticles; ++i) {
            const Vec3 middle = (points[i] + points[i + 1]) * 0.5f;
            if (!obstacleBounds[o].Overlaps({middle, middle}) || !around.obstacles[o].PushOut(middle, CutDepth)) {
                continue;
            }
            for (const size_t end : {i, i + 1}) {
                const float lift = std::clamp(obstacleBounds[o].max.y - points[end].y, 0.0f, ClimbStep);
                points[end].y += lift;
                previous[end].y = points[end].y;
                reach.max.y = std::max(reach.max.y, points[end].y);
            }
        }
    }
}

/// Around the particles that move, which are all that meet obstacles.
Extent CableChain::Span() const {
    Extent span{points[HeldParticles], points[HeldParticles]};
    for (size_t i = HeldParticles; i < points.size() - HeldParticles; ++i) {
        span = span.Including(points[i]);
    }
    return span;
}

// Gives the furthest that a particle moved in this step.
float CableChain::Grip() {
    const float freedom = Clamp01(2 - 2 * static_cast<float>(undisturbedSteps) / CalmingSteps);
    float furthest = 0;
    for (size_t i = HeldParticles; i < points.size() - HeldParticles; ++i) {
        const Vec3 motion = (points[i] - previous[i]) * freedom;
        const float distance = glm::length(motion);
        const bool isGripped = isSupported[i] && distance < GripDistance;
        points[i] = isGripped ? previous[i] : previous[i] + motion;
        furthest = std::max(furthest, isGripped ? 0 : distance);
    }
    return furthest;
}

}  // namespace Cordial
