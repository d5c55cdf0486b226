#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace Cordial {

/// What a Tween is a handle on: one change, or a timeline of others.
struct TweenState {
    struct Step {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    Ref<const Object> owner;
    float duration = 0;
    AnimationCurve curve = AnimationCurve::Of(Ease::OutQuad);
    Action<float> apply;
    Action<> onComplete;
    Action<> onKill;
    std::vector<Step> steps;
    float lastStart = 0;  ///< Where a joined step begins.
    double elapsed = 0;
    bool usesRealTime = false;
    bool isPaused = false;
    bool isNested = false;
    bool hasEnded = false;

    bool IsActive() const { return !hasEnded && owner; }
    /// Time only goes forward.
    void AdvanceTo(double time);
    void Kill();
};

/// Owns the tweens and advances them, in the order in which they were made.
class TweenPlayer {
public:
    TweenPlayer();

    std::shared_ptr<TweenState> Create(const Object& owner);

private:
    void Run();

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Cordial
