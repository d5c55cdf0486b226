/*
 * Runs a phone's battery as a small state machine. The cable's events choose between charging and
 * draining, and Update moves currentBattery between 0 and ChargeDuration, counted in seconds of
 * charging. ShowCharge turns that amount into a place in the "Full" animation. IsConnecting
 * becomes true only when the battery is full, not when the plug goes in, so the phone counts as
 * done only then.
 */
#include "game/stage/NoBatteryPhone.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "game/skins/PhoneSkin.h"
#include "game/stage/MyRope.h"
#include "utility/easing/Easing.h"
#include "utility/feedback/AudioManager.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/rendering/RendererColorChanger.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(NoBatteryPhone);

namespace {

constexpr float PulseSeconds = 0.1f;
constexpr float PulseGrowth = 0.2f;

}  // namespace

void NoBatteryPhone::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Require("weight", weight).Add("colorChanger", colorChanger).Add("anim", anim).Add("visual", visual);
    fields.Add("ChargeDuration", ChargeDuration).Add("downDuration", downDuration);
}

void NoBatteryPhone::SetPhoneSkin(PhoneSkin& skin) {
    if (visual) {
        visual->Destroy();
    }
    visual = skin.Owner();
    anim = skin.Anim;
    colorChanger = skin.ColorChanger;
    // The cable's first end is `weight`, not the model, so moving it keeps the cable on the phone
    // through a change of skin.
    weight->SetPosition(skin.WeightPos->Position());
    Paint();
    // A new model starts out empty, whatever the phone holds.
    if (currentState != State::NoBattery) {
        ShowCharge();
    }
}

void NoBatteryPhone::Paint() {
    colorChanger->SetMaterial(ColorMaterial());
}

void NoBatteryPhone::Init() {
    NoBatteryObject::Init();
    Paint();
    rope->first = weight;
    InitRope();
    currentState = State::NoBattery;
    currentBattery = 0;
}

void NoBatteryPhone::OnConnected() {
    anim->CrossFade("Full", 0);
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactLight);
    // Waits a frame because a plug that starts in a socket calls this before Init, which resets
    // the state to NoBattery; Charging set at once would be lost.
    MonobehaviourExtentsions::DelayFrame(*this, 1, [this] { currentState = State::Charging; });
}

void NoBatteryPhone::OnDisconnected() {
    // Also drops a step to Charging that is still waiting from OnConnected, which would otherwise
    // charge a phone without power.
    StopAllRoutines();
    visual->SetLocalScale(Vec3(1));  // The pulse may have been cut short.
    // An empty phone passes through here too: the next Update finds 0, moves on to NoBattery and
    // plays "Empty".
    currentState = State::LowBattery;
    IsConnecting = false;
}

void NoBatteryPhone::Update() {
    if (currentState == State::Charging) {
        // The cap makes the comparison below exact: with a duration of 2, a step from 1.99 by 0.02
        // gives 2, not 2.01.
        currentBattery = std::min(currentBattery + Time::Delta(), ChargeDuration);
        ShowCharge();
        if (currentBattery == ChargeDuration) {
            currentState = State::Full;
            OnCharged();
        }
    } else if (currentState == State::LowBattery) {
        // `downDuration` works as a rate, not a time: at 2, a charge of 1 is gone after half a
        // second.
        currentBattery = std::max(currentBattery - Time::Delta() * downDuration, 0.0f);
        if (currentBattery > 0) {
            ShowCharge();
        } else {
            currentState = State::NoBattery;
            anim->CrossFade("Empty", 0);
        }
    }
}

void NoBatteryPhone::ShowCharge() {
    // Power that came back in the very tick in which the battery ran out finds the model showing "Empty".
    if (anim->StateName() != "Full") {
        anim->Play("Full");
    }
    // The charge covers only the clip's first part: a quarter full stands at 0.25 *
    // StartFullAnimationTime. Once the state is Full, Update no longer sets the time.
    anim->SetNormalizedTime(Clamp01(currentBattery / ChargeDuration) * StartFullAnimationTime);
}

void NoBatteryPhone::OnCharged() {
    IsConnecting = true;
    AudioManager::Instance()->PlayOneShot("Phone", 0.3f, 1);
    MyVibrationManager::Instance().VibrateCustomVibrate("0,2,0,2,0,2");
    MonobehaviourExtentsions::FloatLerp(*this, PulseSeconds, [this](float t) {
        // The clamp keeps the scale between 1 and 1.2.
        visual->SetLocalScale(Vec3(1 + PulseGrowth * Clamp01(Easing::Yoyo(t))));
    });
}

}  // namespace Cordial
