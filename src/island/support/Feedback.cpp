/*
 * Gives the island its sounds, vibration and pulse animation. Start publishes the clips as shared
 * Sounds, each paired with the one source, and every Play asks the audio setting again, so a
 * change counts from the next sound on. The sea loop is different: it is started or stopped only
 * once, in Start.
 */
#include "island/support/Feedback.h"

#include "engine/assets/Fields.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/settings/GameConfig.h"

namespace Cordial::Zarodiva {

using namespace QuarryUtilities;

namespace {

bool IsAudioOn() {
    return GameConfig::Instance().GetValue(ConfigValueName::AudioEnable);
}

}  // namespace

REGISTER_COMPONENT(ZarodivaSoundManager);
REGISTER_COMPONENT(ZarodivaParticleManager);

void ZarodivaSoundManager::Sound::Play(float volume) const {
    // A sound that has no source yet stays silent.
    if (source && IsAudioOn()) {
        source->PlayOneShot(clip, volume);
    }
}

void ZarodivaSoundManager::Describe(Fields& fields) {
    fields.Require("source", source).Require("sourceSea", sourceSea).Add("a_Sea_Loop", a_Sea_Loop);
    fields.Require("a_Button", a_Button).Require("a_House_LvUp", a_House_LvUp).Require("a_Money", a_Money);
    fields.Require("a_Star_Get", a_Star_Get).Require("a_Star_LvUp", a_Star_LvUp);
}

void ZarodivaSoundManager::Start() {
    // The entries are matched by position, so their order must follow the members of Sounds.
    Runtime::Get<Sounds>() = {
        {source, a_Button}, {source, a_House_LvUp}, {source, a_Money}, {source, a_Star_Get}, {source, a_Star_LvUp}};
    if (IsAudioOn()) {
        sourceSea->Play();
    } else {
        sourceSea->Stop();
    }
}

void ZarodivaParticleManager::Describe(Fields& fields) {
    fields.Require("prefabConfettiBuildingLevelUp", prefabConfettiBuildingLevelUp);
    fields.Add("prefabConfettiBonusLevelUp", prefabConfettiBonusLevelUp);
}

Sequence PulseOnce(SceneObject& object, Vec3 swollen, Vec3 rest) {
    const Sequence pulse(object);
    // Each half takes PulseSeconds / 2, so a whole pulse fits the wait in the markers' loop.
    return pulse.Append(Tween::Scale(object, swollen, PulseSeconds / 2))
        .Append(Tween::Scale(object, rest, PulseSeconds / 2));
}

void VibrateForTap() {
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactMedium);
}

// For taps that are accepted: vibration and the button sound together.
void ConfirmTap() {
    VibrateForTap();
    ZarodivaSoundManager::Button().Play(1);
}

}  // namespace Cordial::Zarodiva
