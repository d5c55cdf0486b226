#pragma once

#include "engine/animation/Ease.h"
#include "engine/math/Math.h"

#include <optional>
#include <vector>

namespace Cordial {

class Json;
struct ReadContext;
template <class T>
struct Codec;

/// A value that changes over time, through keys. Before the first key and after the last it stands still.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
        std::optional<Ease> ease;  ///< How this key is reached. Without one: smoothly, and never beyond a key's value.
    };

    std::vector<Key> keys;  ///< In order of time.

    /// From 0 at 0 to 1 at 1.
    static Keyframes Of(Ease ease) { return {{{0, T(0)}, {1, T(1), ease}}}; }

    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// Zero without keys.
    T Evaluate(float time) const;

private:
    T SlopeAt(std::size_t index) const;
};

using AnimationCurve = Keyframes<float>;

/// A list of `[time, value]` or `[time, value, ease]`, or only the name of an ease.
template <class T>
struct Codec<Keyframes<T>> {
    static void Read(Keyframes<T>& curve, const Json& json, const ReadContext& context);
};

}  // namespace Cordial
