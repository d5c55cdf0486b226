/*
 * Describes clips, states and transitions to the loader, and answers what an animator asks of
 * them: a clip's length, whether a transition is open, and which state has a name. Check refuses a
 * controller without states, or whose transitions name a state or parameter that it lacks. IsOpen
 * counts on that when it looks its parameters up.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Fields.h"

namespace Cordial {

void AnimationClip::Track::Describe(Fields& fields) {
    fields.Add("target", target).Require("property", property).Require("keys", keys).Add("isRelative", isRelative);
}

void AnimationClip::Describe(Fields& fields) {
    fields.Add("tracks", tracks).Add("loop", loop).Add("length", length);
}

float AnimationClip::Length() const {
    float lastKey = 0;
    for (const Track& track : tracks) {
        lastKey = std::max(lastKey, track.keys.EndTime());
    }
    // A given length wins, even over later keys. The floor of one tick matters for a clip whose
    // keys are all at 0, because the animator divides by the length.
    return std::max(length.value_or(lastKey), Time::TickSeconds);
}

void AnimatorController::Transition::Describe(Fields& fields) {
    fields.Require("to", to).Add("fade", fade).Add("exitTime", exitTime);
    fields.Add("equal", equal).Add("above", above).Add("below", below);
}

bool AnimatorController::Transition::IsOpen(float normalizedTime, const Parameters& values) const {
    const auto hold = [&values](const Parameters& limits, auto compare) {
        // Without limits this is true, so a transition with no conditions and no exitTime opens at
        // once. `at` would throw for an unknown parameter.
        return std::ranges::all_of(limits,
                                   [&](const auto& limit) { return compare(values.at(limit.first), limit.second); });
    };
    return normalizedTime >= exitTime.value_or(0) && hold(equal, std::equal_to()) && hold(above, std::greater()) &&
           hold(below, std::less());
}

void AnimatorController::State::Describe(Fields& fields) {
    fields.Require("name", name).Add("clip", clip).Add("speed", speed).Add("transitions", transitions);
}

void AnimatorController::Describe(Fields& fields) {
    fields.Add("states", states).Add("parameters", parameters);
}

void AnimatorController::Check() const {
    // An animator reads the state at index 0 without looking whether there is one.
    if (states.empty()) {
        throw FieldError("states: expected at least one");
    }
    for (const State& state : states) {
        for (const Transition& transition : state.transitions) {
            if (!Find(transition.to)) {
                throw FieldError(state.name + ": there is no state \"" + transition.to + "\"");
            }
            // Pointers, because a list of the maps themselves would copy them.
            for (const Parameters* limits : {&transition.equal, &transition.above, &transition.below}) {
                for (const auto& [parameter, limit] : *limits) {
                    if (!parameters.contains(parameter)) {
                        throw FieldError(state.name + ": there is no parameter \"" + parameter + "\"");
                    }
                }
            }
        }
    }
}

const AnimatorController::State* AnimatorController::Find(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    // Points into `states`, so it holds only until that vector changes. Of two states with the
    // same name, the first is found.
    return found == states.end() ? nullptr : &*found;
}

}  // namespace Cordial
