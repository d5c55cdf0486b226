/*
 * Turns a requested move, turn or shake into a closure and hands it to the TweenPlayer, which owns
 * the TweenState and calls the closure with eased progress. The factories end in Progress,
 * directly or through To, and read the starting value in the closure's first call. A handle holds
 * only a weak pointer, so the setters check IsActive before they touch the state. A Sequence is a
 * tween whose state lists others with start times, and it advances them in the player's place.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenPlayer.h"
#include "engine/math/Random.h"
#include "engine/scene/Runtime.h"

namespace Cordial {
namespace {

struct ShakeRandom : Random {
    ShakeRandom() : Random("shakes") {}
};

template <auto Get, auto Set>
Tween VectorTween(SceneObject& object, Vec3 to, float seconds) {
    return Tween::To(
        object, [&object] { return (object.*Get)(); }, [&object](Vec3 value) { (object.*Set)(value); }, to, seconds);
}

Tween AxisTween(SceneObject& object, int axis, float to, float seconds) {
    const auto set = [&object, axis](float value) {
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return Tween::To(object, [&object, axis] { return object.LocalPosition()[axis]; }, set, to, seconds);
}

/// Hands `apply` the progress and what `Get` gave when the tween began.
template <auto Get, class Apply>
Tween FromStart(SceneObject& object, float seconds, Apply apply) {
    using Start = std::optional<decltype((object.*Get)())>;
    // The start stays empty until the first call, so a tween appended to a sequence sets out from
    // where the earlier steps left the object.
    return Tween::Progress(object, seconds, [&object, apply, start = Start()](float t) mutable {
        if (!start) {
            start = (object.*Get)();
        }
        apply(*start, t);
    });
}

template <auto Get, auto Set>
Tween RotationTween(SceneObject& object, Vec3 degrees, float seconds) {
    return FromStart<Get>(object, seconds, [&object, to = Euler(degrees)](Quat from, float t) {
        (object.*Set)(glm::normalize(glm::slerp(from, to, t)));
    });
}

/// The offsets that a shake swings through over 0..1, from none to none.
Keyframes<Vec4> ShakePath(float seconds, const ShakeStyle& style) {
    constexpr float HalfTurn = 180;
    Random& random = Runtime::Get<ShakeRandom>();
    // At least 2, or the loop below would add no swing. Half a second at vibrato 10 gives 5: keys
    // at 0.2, 0.4, 0.6 and 0.8, then rest at 1.
    const int swings = std::max(2, Saturate<int>(seconds * static_cast<float>(style.vibrato)));
    const auto stray = [&] { return random.Range(-style.randomness, style.randomness); };
    float heading = random.Range(0.0f, 2 * HalfTurn);
    Keyframes<Vec4> path{{{0, Vec4(0)}}};
    for (int swing = 1; swing < swings; ++swing) {
        const float time = static_cast<float>(swing) / static_cast<float>(swings);
        // EndTime is still that of the previous key, so the first swing has full strength; 5
        // swings reach 1, 0.8, 0.6 and 0.4 of it.
        const float reach = style.strength * (style.fadesOut ? 1 - path.EndTime() : 1);
        heading += HalfTurn + stray();
        path.keys.push_back({time, Vec4(Euler(0, stray(), heading) * Axis::Right * reach, 0), Ease::Linear});
    }
    path.keys.push_back({1, Vec4(0), Ease::Linear});
    return path;
}

/// An offset on an object's local position, which gives way to whatever else moves the object.
struct Displacement {
    Vec3 offset{};
    Vec3 rest{};
    std::optional<Vec3> written;

    void Set(SceneObject& object, Vec3 next) {
        // Nothing is written before the first call, so the position then becomes the rest. Later a
        // mismatch means that something else, perhaps another shake, moved the object: offset 0.2
        // and position 5.2 give a rest of 5.
        if (written != object.LocalPosition()) {
            rest = object.LocalPosition() - offset;
        }
        offset = next;
        written = rest + offset;
        object.SetLocalPosition(*written);
    }
};

}  // namespace

Tween::Tween(const Object& owner) : state(Runtime::Get<TweenPlayer>().Create(owner)) {}

Tween Tween::Progress(const Object& owner, float seconds, Action<float> apply) {
    const Tween tween(owner);
    // Zero, negative and NaN lengths become 0; AdvanceTo is then at the end in its first call and
    // never divides by the duration.
    tween.State()->duration = seconds > 0 ? seconds : 0;
    tween.State()->apply = std::move(apply);
    return tween;
}

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return VectorTween<&SceneObject::Position, &SceneObject::SetPosition>(object, to, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return VectorTween<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, to, seconds);
}

Tween Tween::LocalMoveX(SceneObject& object, float to, float seconds) {
    return AxisTween(object, 0, to, seconds);
}

Tween Tween::LocalMoveY(SceneObject& object, float to, float seconds) {
    return AxisTween(object, 1, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return VectorTween<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, to, seconds);
}

Tween Tween::Rotate(SceneObject& object, Vec3 degrees, float seconds) {
    return RotationTween<&SceneObject::Rotation, &SceneObject::SetRotation>(object, degrees, seconds);
}

Tween Tween::LocalRotate(SceneObject& object, Vec3 degrees, float seconds) {
    return RotationTween<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(object, degrees, seconds);
}

Tween Tween::Turn(SceneObject& object, Vec3 degrees, float seconds) {
    return FromStart<&SceneObject::LocalRotation>(object, seconds, [&object, degrees](Quat from, float t) {
        // Scaling the angles first keeps whole turns: 720 degrees gives 180 at a quarter, where
        // slerp would find start and end alike. Multiplying on the right turns about the object's
        // own axes.
        object.SetLocalRotation(from * Euler(degrees * t));
    });
}

Tween Tween::LocalJump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    return FromStart<&SceneObject::LocalPosition>(object, seconds, [&object, to, height, jumps](Vec3 from, float t) {
        // The fraction of the current hop. The arc is 0 at both its ends and 1 in the middle: with
        // 2 jumps, t = 0.25 gives hop 0.5 and the full height.
        const float hop = Repeat(t * static_cast<float>(jumps), 1);
        object.SetLocalPosition(LerpUnclamped(from, to, t) + Axis::Up * (height * 4 * hop * (1 - hop)));
    });
}

Tween Tween::Shake(SceneObject& object, float seconds, const ShakeStyle& style) {
    const auto displacement = std::make_shared<Displacement>();
    const Tween tween = Progress(object, seconds, [&object, displacement, path = ShakePath(seconds, style)](float t) {
        displacement->Set(object, path.Evaluate(t));
    });
    // Both closures share the displacement, so a kill takes back the offset last applied. A normal
    // end does not come here, as the path itself returns to zero.
    tween.State()->onKill = [&object, displacement] { displacement->Set(object, {}); };
    // The keys already carry the timing; OutQuad would crowd the swings towards the start.
    return tween.SetEase(Ease::Linear);
}

Tween Tween::SetEase(Ease ease) const {
    return SetEase(AnimationCurve::Of(ease));
}

Tween Tween::SetEase(AnimationCurve curve) const {
    if (IsActive() && !curve.IsEmpty()) {
        State()->curve = std::move(curve);
    }
    return *this;
}

Tween Tween::UseRealTime() const {
    if (IsActive()) {
        State()->usesRealTime = true;
    }
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    if (IsActive()) {
        State()->onComplete = std::move(callback);
    }
    return *this;
}

void Tween::Pause() const {
    if (IsActive()) {
        State()->isPaused = true;
    }
}

void Tween::Resume() const {
    if (IsActive()) {
        State()->isPaused = false;
    }
}

void Tween::Kill() const {
    if (IsActive()) {
        State()->Kill();
    }
}

bool Tween::IsActive() const {
    const auto tween = State();
    return tween && tween->IsActive();
}

float Tween::Duration() const {
    return IsActive() ? State()->duration : 0;
}

Wait Tween::Finished() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence Sequence::Append(const Tween& tween) const {
    // The empty interval moves lastStart to the present end, where Join then starts. After 1
    // second, appending 2 gives start 1 and duration 3.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (!IsActive()) {
        // Otherwise the player would go on playing it by itself.
        tween.Kill();
    } else if (tween.IsActive()) {
        TweenState& sequence = *State();
        tween.State()->isNested = true;
        // From here on the step keeps the state alive, as the player drops nested tweens from its
        // list.
        sequence.steps.push_back({sequence.lastStart, tween.State()});
        // The length is read once, so a nested sequence must be complete before it is joined.
        sequence.duration = std::max(sequence.duration, sequence.lastStart + tween.Duration());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (IsActive()) {
        TweenState& sequence = *State();
        sequence.lastStart = sequence.duration;
        sequence.duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action<> callback) const {
    // A tween of no length with nothing to apply ends as soon as it is reached, which runs the
    // callback in its place on the timeline.
    return IsActive() ? Append(Progress(*State()->owner, 0, nullptr).OnComplete(std::move(callback))) : *this;
}

}  // namespace Cordial
