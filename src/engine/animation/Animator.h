#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Cordial {

class Animator;

/// A component beside an animator that hears when one of its states begins and ends.
class StateBehaviour : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}

    std::string state;
};

/// Plays a controller's states on its object and those below it, in game time. What the current clip leaves alone
/// returns to its authored value. Disabling it freezes the pose; deactivating its object takes it back to the start.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A state that the controller lacks is logged, and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Starts the state from its beginning, and blends over to it from the pose that is shown.
    void CrossFade(std::string_view stateName, float seconds);
    bool HasState(std::string_view stateName) const { return controller && controller->Find(stateName); }
    /// The state that it is in, or is fading to.
    const std::string& StateName() const { return Current().name; }

    /// 1 at the end of the clip, and counting on from there.
    float NormalizedTime() const { return time; }
    /// This tick shows exactly that moment; setting it in every tick holds the state there.
    void SetNormalizedTime(float normalizedTime);

    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    int GetInteger(std::string_view parameter) const { return Saturate<int>(GetFloat(parameter)); }

    /// One tick. False when there is no need for another.
    bool Step();

    float speed = 1;

private:
    using State = AnimatorController::State;

    /// A property that some state animates.
    struct Channel {
        AnimatedProperty property;
        std::vector<const AnimationClip::Track*> trackOfState;
        Vec4 shown{};
        Vec4 fadingFrom{};
    };

    const State& Current() const { return controller->states[current]; }
    void Bind();
    void Enter(std::string_view stateName, float fade);
    void Announce();
    void FollowTransitions();
    void ShowPose();
    void Wake();

    AssetRef<AnimatorController> controller;
    AnimatorController::Parameters parameters;
    std::vector<Channel> channels;
    std::size_t current = 0;
    std::optional<std::size_t> announced;  ///< The state that the behaviours last heard of.
    float time = 0;
    float fadeSeconds = 0;
    float fadeLeft = 0;
    bool isEntering = true;
    bool isTimeSet = true;
};

}  // namespace Cordial
