#include "engine/animation/TweenPlayer.h"

#include "engine/scene/Runtime.h"

namespace Cordial {
namespace {

/// Keeps rounding from adding a tick to a time that is a whole number of them.
constexpr double Slack = 1e-5;

}  // namespace

void TweenState::AdvanceTo(double time) {
    elapsed = time;
    const bool isAtEnd = time + Slack >= duration;
    if (apply) {
        apply(curve.Evaluate(isAtEnd ? 1 : static_cast<float>(time / duration)));
    }
    // By index, because a callback may append to its own sequence.
    for (std::size_t i = 0; i < steps.size() && IsActive() && !isPaused; ++i) {
        const Step step = steps[i];
        if (time + Slack >= step.start && step.tween->IsActive()) {
            step.tween->AdvanceTo(isAtEnd ? step.tween->duration : time - step.start);
        }
    }
    if (isAtEnd && time + Slack >= duration && IsActive() && !isPaused) {
        hasEnded = true;
        if (const Action<> callback = std::exchange(onComplete, nullptr)) {
            Guarded(owner, callback);
        }
    }
}

void TweenState::Kill() {
    if (std::exchange(hasEnded, true)) {
        return;
    }
    for (const Step& step : steps) {
        step.tween->Kill();
    }
    if (onKill && owner) {
        onKill();
    }
}

TweenPlayer::TweenPlayer() {
    Runtime::Current().On(Phase::Tweens, [this] { Run(); });
}

std::shared_ptr<TweenState> TweenPlayer::Create(const Object& owner) {
    return tweens.emplace_back(std::make_shared<TweenState>(TweenState{.owner = owner}));
}

void TweenPlayer::Run() {
    // What a callback starts waits for the next tick.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        const float delta = tween.usesRealTime ? Time::TickSeconds : Time::Delta();
        if (!tween.IsActive()) {
            tween.Kill();
        } else if (!tween.isNested && !tween.isPaused && delta > 0) {
            if (!Guarded(tween.owner, [&] { tween.AdvanceTo(tween.elapsed + delta); })) {
                tween.Kill();
            }
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->hasEnded || tween->isNested; });
}

}  // namespace Cordial
