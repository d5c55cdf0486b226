#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace Cordial {

struct TweenState;

/// How a position trembles.
struct ShakeStyle {
    float strength = 1;     ///< The farthest it strays.
    int vibrato = 10;       ///< Changes of direction in a second.
    float randomness = 90;  ///< How many degrees each swing may differ from going straight back.
    bool fadesOut = true;
};

/// A handle on a change over time. A tween plays by itself from the next tween phase on, in game time and with the ease
/// OutQuad, and reads its starting value when it begins. It goes on while its owner is inactive, and ends without
/// completing when its owner is destroyed. An empty handle, or one whose tween has ended, ignores every call.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` with the eased progress, last of all with that of the very end.
    static Tween Progress(const Object& owner, float seconds, Action<float> apply);
    /// For any value that can be interpolated. `get` and `set` are only called while the owner lives.
    template <class T, class Getter, class Setter>
    static Tween To(const Object& owner, Getter get, Setter set, T to, float seconds) {
        return Progress(owner, seconds, [get, set, to, from = std::optional<T>()](float t) mutable {
            if (!from) {
                from = get();
            }
            set(t == 1 ? to : Between(*from, to, t));
        });
    }
    /// From a fixed value, wherever things stand.
    template <class T, class Setter>
    static Tween FromTo(const Object& owner, T from, T to, float seconds, Setter set) {
        return To(owner, [from] { return from; }, set, to, seconds);
    }

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    // These leave the other axes to whatever else moves the object.
    static Tween LocalMoveX(SceneObject& object, float to, float seconds);
    static Tween LocalMoveY(SceneObject& object, float to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
    // To Euler angles, the short way round.
    static Tween Rotate(SceneObject& object, Vec3 degrees, float seconds);
    static Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds);
    /// By so many degrees about its own axes, whole turns included.
    static Tween Turn(SceneObject& object, Vec3 degrees, float seconds);
    /// To a local position in hops that rise `height` above the straight line.
    static Tween LocalJump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
    /// Adds to the local position and takes it back again, also when it is killed; so shakes may overlap.
    static Tween Shake(SceneObject& object, float seconds, const ShakeStyle& style);

    /// Fades a group's alpha, a renderer's opacity or the alpha of a graphic's colour.
    template <class Target>
    static Tween Fade(Target& target, float to, float seconds) {
        float* alpha = nullptr;
        if constexpr (requires { target.alpha; }) {
            alpha = &target.alpha;
        } else if constexpr (requires { target.opacity; }) {
            alpha = &target.opacity;
        } else {
            alpha = &target.color.a;
        }
        return To(target, [alpha] { return *alpha; }, [alpha](float value) { *alpha = value; }, to, seconds);
    }

    // A sequence has no ease of its own; inside one, only its clock counts.
    Tween SetEase(Ease ease) const;
    Tween SetEase(AnimationCurve curve) const;
    /// Lets it run whatever the time scale.
    Tween UseRealTime() const;
    Tween OnComplete(Action<> callback) const;

    void Pause() const;
    void Resume() const;
    /// Ends it where it stands, without completing.
    void Kill() const;
    /// True until it ends, also while it is paused.
    bool IsActive() const;
    float Duration() const;
    /// For a routine to await.
    Wait Finished() const;

protected:
    explicit Tween(const Object& owner);

    std::shared_ptr<TweenState> State() const { return state.lock(); }

private:
    friend class Sequence;

    template <class T>
    static T Between(const T& from, const T& to, float t) {
        if constexpr (std::signed_integral<T>) {
            return Saturate<T>(std::round(from + (static_cast<long double>(to) - from) * t));
        } else {
            return LerpUnclamped(from, to, t);
        }
    }

    std::weak_ptr<TweenState> state;
};

/// Tweens, pauses and callbacks on one timeline. Build it whole in the tick in which it is made.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner) : Tween(owner) {}

    /// Begins when everything before it has ended.
    Sequence Append(const Tween& tween) const;
    /// Begins together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> callback) const;
};

}  // namespace Cordial
