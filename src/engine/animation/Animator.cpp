/*
 * Advances a controller's states and writes their pose through channels, one for each pair of
 * object and property that some clip animates. Awake builds the channels; Play, CrossFade and open
 * transitions all change the state through Enter. Step then moves the time, tells the behaviours
 * and shows the pose, in that order. Enter leaves two flags for Step to consume, so of several
 * changes between two steps only the last is announced.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Stepper.h"
#include "platform/Log.h"

namespace Cordial {

REGISTER_COMPONENT(Animator);

void StateBehaviour::Describe(Fields& fields) {
    fields.Require("state", state);
}

void Animator::Describe(Fields& fields) {
    fields.Require("controller", controller).Add("speed", speed);
}

void Animator::Awake() {
    if (!controller) {
        return;
    }
    // Leaves parameters alone that are already there, so a value set before Awake wins over the
    // controller's.
    parameters.insert(controller->parameters.begin(), controller->parameters.end());
    try {
        Bind();
    } catch (const FieldError& error) {
        throw AssetError(fmt::format("{}: {}: {}", Path(),
                                     controller->Name().empty() ? "controller" : controller->Name(), error.what()));
    }
}

void Animator::Bind() {
    std::map<std::pair<std::uint64_t, std::string_view>, std::size_t> channelOf;
    const std::vector<State>& states = controller->states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i].clip) {
            continue;
        }
        for (const AnimationClip::Track& track : states[i].clip->tracks) {
            SceneObject* target = track.target.empty() ? &Owner() : Owner().Find(track.target);
            if (!target) {
                throw FieldError(fmt::format("{}: there is no object \"{}\"", states[i].name, track.target));
            }
            // The index is right only because a new channel is pushed at once below. States that
            // animate the same property of the same object share the channel.
            const auto [known, isNew] = channelOf.try_emplace({target->Serial(), track.property}, channels.size());
            if (isNew) {
                const AnimatedProperty property(*target, track.property);
                // One slot for each state, null where the state's clip leaves the property alone.
                channels.push_back({property, {states.size(), nullptr}, property.Rest(), property.Rest()});
            }
            channels[known->second].trackOfState[i] = &track;
        }
    }
}

void Animator::OnEnable() {
    Wake();
}

void Animator::OnDisable() {
    if (!Owner().IsActiveInHierarchy()) {
        current = 0;
        time = fadeLeft = 0;
        // The next step then shows the first pose without advancing it. `announced` stays as it
        // is, so that step still tells the exit of the state that was cut off.
        isEntering = isTimeSet = true;
    }
}

void Animator::Wake() {
    if (controller) {
        // Step ends the stepping by returning false while inactive, so OnEnable has to ask for it
        // again.
        Stepper<Animator, Phase::Animators>::Add(*this);
    }
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    Enter(stateName, 0);
    // Has to follow Enter, which sets the time to 0. The test keeps an unknown name from moving
    // the current state's time.
    if (HasState(stateName)) {
        SetNormalizedTime(normalizedTime);
    }
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    Enter(stateName, seconds);
}

void Animator::Enter(std::string_view stateName, float fade) {
    if (!HasState(stateName)) {
        Log::Error("{}: there is no state \"{}\"", Path(), stateName);
        return;
    }
    // Find points into the vector of states, so the distance from its start is the index.
    current = static_cast<std::size_t>(controller->Find(stateName) - controller->states.data());
    fadeSeconds = fadeLeft = fade;
    isEntering = true;
    for (Channel& channel : channels) {
        // Starts from what is on show, even halfway through another fade, so that interrupting one
        // makes no jump.
        channel.fadingFrom = channel.shown;
    }
    SetNormalizedTime(0);
}

void Animator::SetNormalizedTime(float normalizedTime) {
    time = normalizedTime;
    isTimeSet = true;
    Wake();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    parameters.insert_or_assign(std::string(parameter), value);
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

bool Animator::Step() {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    // Taken before the time moves, so that the tick in which a clip passes its end still shows
    // that end.
    const bool isAtRest = !isTimeSet && fadeLeft <= 0 && time >= 1 && !Current().Loops();
    if (!isTimeSet) {
        // Time is a share of the clip: 0.02 seconds at normal speed in a clip of 0.5 seconds add
        // 0.04. It counts on at rest too, so a transition with an exitTime of 3 still opens.
        time += Time::Delta() * speed * Current().speed / Current().Length();
        FollowTransitions();
    }
    fadeLeft -= Time::Delta();
    // Cleared before the hooks run, so that a hook that changes the state has it announced in the
    // next step.
    if (std::exchange(isEntering, false)) {
        Announce();
    }
    // The exchange stands first so that the flag is cleared whether or not the animator is at
    // rest.
    if (std::exchange(isTimeSet, false) || !isAtRest) {
        ShowPose();
    }
    return true;
}

void Animator::FollowTransitions() {
    for (const AnimatorController::Transition& transition : Current().transitions) {
        if (transition.IsOpen(time, parameters)) {
            Enter(transition.to, transition.fade);
            // The first open transition wins, and a tick takes no more than one.
            return;
        }
    }
}

void Animator::Announce() {
    // Copied because a hook may change `current` while the others still have to hear of this
    // state.
    const std::size_t entered = current;
    const std::optional<std::size_t> left = std::exchange(announced, entered);
    const auto tell = [this](std::size_t index, void (StateBehaviour::*hook)(Animator&)) {
        for (StateBehaviour* behaviour : Owner().GetComponents<StateBehaviour>()) {
            // Tested right before each call, as an earlier hook may have disabled or destroyed
            // this behaviour.
            if (behaviour->IsAlive() && behaviour->IsEnabled() && behaviour->state == controller->states[index].name) {
                Guarded(behaviour, [&] { (behaviour->*hook)(*this); });
            }
        }
    };
    if (left) {
        tell(*left, &StateBehaviour::OnStateExit);
    }
    tell(entered, &StateBehaviour::OnStateEnter);
}

void Animator::ShowPose() {
    // Read once, so that every channel shows the same state even if a write changes `current`.
    const std::size_t state = current;
    const float seconds = (Current().Loops() ? Repeat(time, 1) : Clamp01(time)) * Current().Length();
    for (Channel& channel : channels) {
        const AnimationClip::Track* track = channel.trackOfState[state];
        // Absolute keys replace the authored value and so start from 0; relative keys, and
        // properties without a track here, start from it.
        Vec4 value = !track || track->isRelative ? channel.property.Rest() : Vec4(0);
        if (track) {
            value += track->keys.Evaluate(seconds);
        }
        if (fadeLeft > 0) {
            // With 0.1 of 0.4 seconds left, the new pose weighs 0.75. A fade of 0 seconds never
            // gets here, so nothing is divided by 0.
            value = channel.property.Blend(channel.fadingFrom, value, 1 - fadeLeft / fadeSeconds);
        }
        channel.shown = value;
        channel.property.Set(value);
    }
}

}  // namespace Cordial
