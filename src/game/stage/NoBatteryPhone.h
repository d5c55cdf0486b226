#pragma once

#include "game/stage/NoBatteryObject.h"

namespace Cordial {

class Animator;
class PhoneSkin;

namespace QuarryUtilities {
class RendererColorChanger;
}

/// A phone that charges while it has power and drains without. It is done only when it is full.
class NoBatteryPhone : public NoBatteryObject {
public:
    enum class State { NoBattery, LowBattery, Charging, Full };

    void Describe(Fields& fields) override;
    void Update() override;
    void Init() override;
    void OnConnected() override;
    void OnDisconnected() override;

    /// Takes the skin's object, a child of the phone, as its model in place of the one it had.
    void SetPhoneSkin(PhoneSkin& skin);
    State CurrentState() const { return currentState; }

private:
    /// The normalised time of the state "Full" that stands for a full battery.
    static constexpr float StartFullAnimationTime = 0.637f;

    void Paint();
    void ShowCharge();
    void OnCharged();

    Ref<SceneObject> weight;  ///< Where the cable starts.
    Ref<QuarryUtilities::RendererColorChanger> colorChanger;
    Ref<Animator> anim;
    Ref<SceneObject> visual;
    State currentState = State::NoBattery;
    float currentBattery = 0;     ///< Seconds of charge.
    float ChargeDuration = 0.5f;  ///< Seconds from empty to full.
    float downDuration = 0.3f;    ///< Seconds of charge lost in a second.
};

}  // namespace Cordial
