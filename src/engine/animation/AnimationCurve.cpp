/*
 * Reads keyframes from JSON and works out their value at a given time. Read refuses keys that are
 * out of order, and Evaluate relies on that for its binary search. Between two keys the later one
 * decides: either its ease shapes the way, or a cubic does, with slopes taken from the
 * neighbouring keys. The templates are instantiated at the end, so another value type needs its
 * lines there.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/assets/Fields.h"

namespace Cordial {
namespace {

/// The harmonic mean of the slopes on either side, and level at a peak: with it a cubic stays between its keys.
float Tangent(float before, float after) {
    // Slopes of 1 and 3 give 6 / 4 = 1.5. The test also keeps the divisor from being 0, as both
    // slopes then have the same sign.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Vec4 Tangent(Vec4 before, Vec4 after) {
    for (int i = 0; i < Vec4::length(); ++i) {
        before[i] = Tangent(before[i], after[i]);
    }
    return before;
}

void ReadValue(const Json& json, float& value) {
    FromJson(json, value);
}

/// A colour, one number for every axis, or up to four numbers.
void ReadValue(const Json& json, Vec4& value) {
    if (json.IsString()) {
        Color color;
        FromJson(json, color);
        value = {color.r, color.g, color.b, color.a};
    } else if (json.IsBool()) {
        value = Vec4(json.AsBool() ? 1 : 0);
    } else if (json.IsArray() && json.AsArray().size() < Vec4::length()) {
        // Numbers left out stay 1: [0.5, 0.5] becomes (0.5, 0.5, 1, 1), which keeps a scale's
        // depth and a colour opaque.
        value = Vec4(1);
        for (int i = 0; const Json& number : json.AsArray()) {
            FromJson(number, value[i++]);
        }
    } else {
        FromJson(json, value);
    }
}

}  // namespace

template <class T>
T Keyframes<T>::Evaluate(float time) const {
    if (keys.empty()) {
        return T(0);
    }
    // The first key strictly after `time`. Of several keys at the same moment, the last therefore
    // counts from that moment on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    }
    const Key& last = *std::prev(next);
    const float t = InverseLerp(last.time, next->time, time);
    if (const std::optional<Ease>& ease = next->ease) {
        return LerpUnclamped(last.value, next->value, Eased(*ease, t));
    }
    const auto index = static_cast<std::size_t>(next - keys.begin());
    // A cubic Hermite curve: a smooth step between the values, plus a bend for the slopes that is
    // 0 at both keys. Slopes are per second, hence the factor of the time between the keys.
    const T bend = (SlopeAt(index - 1) * (1 - t) - SlopeAt(index) * t) * (t * (1 - t) * (next->time - last.time));
    return LerpUnclamped(last.value, next->value, t * t * (3 - 2 * t)) + bend;
}

template <class T>
T Keyframes<T>::SlopeAt(std::size_t index) const {
    // Level at both ends, where the curve goes over into standing still. With only two keys the
    // bend is thus 0, and t = 0.25 gives 0.15625 of the way.
    if (index == 0 || index + 1 == keys.size()) {
        return T(0);
    }
    const auto slope = [](const Key& from, const Key& to) {
        // Two keys at the same time are a jump, which has no slope to divide out.
        return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : T(0);
    };
    return Tangent(slope(keys[index - 1], keys[index]), slope(keys[index], keys[index + 1]));
}

template <class T>
void Codec<Keyframes<T>>::Read(Keyframes<T>& curve, const Json& json, const ReadContext&) {
    if (json.IsString()) {
        Ease ease{};
        FromJson(json, ease);
        curve = Keyframes<T>::Of(ease);
        return;
    }
    curve.keys.clear();
    for (const Json& written : json.AsArray()) {
        const Json::Array& parts = written.AsArray();
        if (parts.size() != 2 && parts.size() != 3) {
            throw FieldError("expected keys such as [time, value] or [time, value, ease]");
        }
        auto& key = curve.keys.emplace_back();
        FromJson(parts[0], key.time);
        ReadValue(parts[1], key.value);
        if (parts.size() == 3) {
            FromJson(parts[2], key.ease);
        } else if (parts[1].IsBool()) {
            // A switch has nothing between its values, so it keeps the last one until this key's
            // time.
            key.ease = Ease::Hold;
        }
    }
    // Equal times pass, so a list can contain a jump.
    if (!std::ranges::is_sorted(curve.keys, {}, &Keyframes<T>::Key::time)) {
        throw FieldError("the keys are not in order of time");
    }
}

template struct Keyframes<float>;
template struct Keyframes<Vec4>;
template struct Codec<Keyframes<float>>;
template struct Codec<Keyframes<Vec4>>;

}  // namespace Cordial
