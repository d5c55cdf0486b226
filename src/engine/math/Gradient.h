#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Cordial {

class Json;
struct ReadContext;
template <class T>
struct Codec;

/// Colours that blend into each other over 0..1.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys{{0, {}}, {1, {}}};  ///< In order of time; never empty.

    static Gradient Between(const Color& start, const Color& end) { return {{{0, start}, {1, end}}}; }

    Color Evaluate(float time) const;
};

/// One colour, a list of evenly spaced colours, or a list of `[time, colour]`.
template <>
struct Codec<Gradient> {
    static void Read(Gradient& gradient, const Json& json, const ReadContext& context);
};

}  // namespace Cordial
