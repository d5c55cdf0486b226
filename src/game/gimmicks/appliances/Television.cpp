/*
 * Switches a television on after a warm-up and off with a short afterglow. SwitchOn waits, shows
 * the picture and then sets IsConnecting; OnDisconnected clears it at once but lets the picture
 * linger for 0.3 s. Both handlers begin by stopping the running routines, so that two warm-ups
 * never overlap.
 */
#include "game/gimmicks/appliances/Television.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "utility/easing/Easing.h"
#include "utility/feedback/AudioManager.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(Television);

namespace {

constexpr float WarmUpSeconds = 0.5f;
constexpr float AfterglowSeconds = 0.3f;
constexpr float PulseSeconds = 0.2f;
constexpr float PulseScale = 1.1f;
constexpr float SoundVolume = 0.5f;

}  // namespace

void Television::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Require("anim", anim);
}

void Television::Init() {
    NoBatteryObject::Init();
    InitRope();
}

void Television::OnConnected() {
    StopAllRoutines();
    StartRoutine(SwitchOn());
}

Routine Television::SwitchOn() {
    co_await Seconds(WarmUpSeconds);
    anim->CrossFade("Full", 0);
    AudioManager::Instance()->PlayOneShot("TV", SoundVolume);
    MyVibrationManager::Instance().Vibrate(VibrationType::NotificationSuccess);
    // Set here and not in OnConnected, so a plug pulled within the first 0.5 s never counts as
    // done.
    IsConnecting = true;
    co_await QBUtilities::FloatLerp(
        PulseSeconds, [this](float t) { Owner().SetLocalScale(Vec3(Lerp(1.0f, PulseScale, Easing::Yoyo(t)))); });
}

void Television::OnDisconnected() {
    // Ends a warm-up that is still waiting; otherwise the picture would come on with the plug
    // already out.
    StopAllRoutines();
    Owner().SetLocalScale(Vec3(1));  // The pulse may have been cut short.
    MyVibrationManager::Instance().Vibrate(VibrationType::NotificationFailure);
    IsConnecting = false;
    MonobehaviourExtentsions::Delay(*this, AfterglowSeconds, [this] { anim->CrossFade("Empty", 0); });
}

}  // namespace Cordial
