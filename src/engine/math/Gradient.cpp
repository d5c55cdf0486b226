/*
 * Samples gradients and reads them from JSON, both resting on keys that are sorted by time and
 * never empty.
 */
#include "engine/math/Gradient.h"

#include "engine/assets/Fields.h"

namespace Cordial {

Color Gradient::Evaluate(float time) const {
    // The first key later than the time. Before the first key or from the last one on there is no
    // pair to blend, so the end colour holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).color;
    }
    const Key& last = *std::prev(next);
    return Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

void Codec<Gradient>::Read(Gradient& gradient, const Json& json, const ReadContext&) {
    // A lone colour becomes two equal keys, at times 0 and 1.
    const Json::Array keys = json.IsArray() ? json.AsArray() : Json::Array{json, json};
    gradient.keys.clear();
    for (const Json& key : keys) {
        const bool isTimed = key.IsArray() && key.AsArray().size() == 2;
        // The number of keys read so far is the index of this one, so three plain colours land on
        // 0, 0.5 and 1.
        const float evenTime =
            InverseLerp(0, static_cast<float>(keys.size() - 1), static_cast<float>(gradient.keys.size()));
        gradient.keys.push_back({isTimed ? static_cast<float>(key.AsArray()[0].AsNumber()) : evenTime, {}});
        FromJson(isTimed ? key.AsArray()[1] : key, gradient.keys.back().color);
    }
    if (keys.empty() || !std::ranges::is_sorted(gradient.keys, {}, &Gradient::Key::time)) {
        throw FieldError("expected at least one colour, in order of time");
    }
}

}  // namespace Cordial
